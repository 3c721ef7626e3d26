/*
 * Builds bodies of water, floating crates, wave spawners and a tap tool in a nearly empty scene
 * and checks the numbers they produce. A push enters the columns through an entry, a direct
 * MoveSpring or a falling body. The springs then advance either by direct StepSprings calls, where
 * the arithmetic of single steps matters, or by whole engine frames, where the mesh, line, physics
 * or timers take part. Objects are created unbuilt, given their fields and then finished, because
 * the water lays out its columns from those fields during the build. The buoyancy tests reuse the
 * same scene with their own volume and crates.
 */
#include "GameFixture.h"

#include "games/combat/water/water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace pg {
namespace {
using namespace eng;

// An empty scene with a main camera; the tests build their water in it.
constexpr const char* kLab = R"({"scene": "WaterLab", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}]})";

// Googletest makes a new fixture, and so a new run and world, for each test. Within one test each
// call to Make adds another water at the same place, and the earlier ones stay in the world.
class Water : public ::testing::Test {
 protected:
  void SetUp() override {
    run.AddScene("WaterLab", kLab);
    // A fatal failure here makes googletest skip the test body, so no test builds water in a scene
    // that did not open.
    ASSERT_TRUE(run.Open("WaterLab"));
  }
  // A water body of `segments` segments, 10 wide and 4 high, centred at the origin (surface at 2).
  Water2D& Make(int segments, const std::function<void(Water2D&)>& tune = {}) {
    GameObject* o = run.world().CreateUnbuilt("Water", nullptr);
    // The trigger box covers the same 10 by 4 area as the water, so physics bodies can fall into
    // it.
    auto* box = o->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {10, 4};
    auto* w = o->AddComponent<Water2D>();
    w->width = 10;
    w->height = 4;
    w->waterSubdivisions = segments;
    w->surfaceLineWidth = 0.05f;
    w->uvAnimationSpeed = {0, 0};
    w->heightLimitToSplashParticles = 0.2f;
    // No splash effects by default: tests that count objects or particles have to ask for them
    // through tune.
    w->waterSplash = w->afterPeakwaterSplash = Prefab{};
    // Runs after the defaults, so it can override them, and before FinishBuild, which is the last
    // moment a field can still shape the columns and the mesh.
    if (tune) tune(*w);
    run.world().FinishBuild(o);
    return *w;
  }
  Prefab Template(const std::string& name, const std::string& json) {
    std::vector<std::string> errors;
    auto desc = run.engine().assets().ParsePrefab(name, name + ".json", json, errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return Prefab{desc};
  }

  pgtest::GameRun run{3};
};

TEST_F(Water, OneSegmentHasTwoColumnsAndAnEntryStillMovesTheNearestOne) {
  // Columns stand at the segment ends, so one segment of width 10 gives columns at x -5 and 5. The
  // mesh has a bottom and a top vertex for each: 0 and 1 are the bottom row, and the top row
  // starts at 2.
  Water2D& w = Make(1);
  ASSERT_EQ(w.columns.size(), 2u);
  EXPECT_EQ(w.meshVertices.size(), 4u);
  EXPECT_EQ(w.firstUpVertex, 2);
  EXPECT_FLOAT_EQ(w.columns[0].TargetHeight, 2);
  // x 3 is 2 away from the right column and 8 from the left one. The size 0.5 is far below the
  // column spacing of 10, so the neighbour gets nothing.
  w.ObjectEnteredWater({3, 2.5f, 0}, -0.4f, 0.5f, false);
  EXPECT_FLOAT_EQ(w.columns[1].Speed, -0.4f);
  EXPECT_TRUE(w.columns[1].enableSplash);
  EXPECT_FLOAT_EQ(w.columns[0].Speed, 0);
  // Halfway between two columns the left one wins.
  w.ObjectEnteredWater({0, 2, 0}, -0.1f, 0.5f, false);
  EXPECT_FLOAT_EQ(w.columns[0].Speed, -0.1f);
}

TEST_F(Water, AnEntryPushesTheColumnsItCovers) {
  // Ten segments of width 1: an entry n column widths wide sets n - 1 columns on each side.
  struct Case {
    float size;
    std::vector<float> speeds;  // columns 2..8 after an entry of -0.6 at column 5
  };
  // The size is cut down to whole column widths: 1.9 counts as 1 and reaches no neighbour, 3.0
  // reaches two on each side, 4.2 counts as 4 and reaches three. The push is divided by the
  // distance in columns plus one: -0.6 in the middle, then -0.6 / 2 = -0.3, -0.6 / 3 = -0.2 and
  // -0.6 / 4 = -0.15.
  const Case cases[] = {
      {0.5f, {0, 0, 0, -0.6f, 0, 0, 0}},
      {1.9f, {0, 0, 0, -0.6f, 0, 0, 0}},
      {3.0f, {0, -0.2f, -0.3f, -0.6f, -0.3f, -0.2f, 0}},
      {4.2f, {-0.15f, -0.2f, -0.3f, -0.6f, -0.3f, -0.2f, -0.15f}},
  };
  for (const Case& c : cases) {
    // A new water for each case, since speeds left by the previous entry would spoil the expected
    // zeros.
    Water2D& w = Make(10);
    w.ObjectEnteredWater({0, 2, 0}, -0.6f, c.size, false);
    for (int i = 0; i < 7; ++i)
      EXPECT_NEAR(w.columns[size_t(i + 2)].Speed, c.speeds[size_t(i)], 1e-6f) << c.size << " " << i;
  }
  // Near an edge the columns that do not exist are skipped.
  Water2D& w = Make(10);
  // The nearest column is 0, so the two columns to its left would have indices -1 and -2. The
  // right side still gets its full share.
  w.ObjectEnteredWater({-5, 2, 0}, -0.6f, 3.0f, false);
  EXPECT_FLOAT_EQ(w.columns[0].Speed, -0.6f);
  EXPECT_FLOAT_EQ(w.columns[2].Speed, -0.2f);
}

TEST_F(Water, SpringStepsFromDisturbancesToHeights) {
  struct Case {
    const char* what;
    float tension, damping, spread;
    int passes;
    std::vector<float> height0, speed0;  // offsets from rest
    int steps;
    std::vector<float> expected;
  };
  // A step changes the speed first, using the old height and speed, and then adds the new speed to
  // the height. Lone spring: 1 - 0.025 * 1 = 0.975; next 0.975 - 0.025 * 0.975 - 0.025 * 0.975 =
  // 0.92625, and the heights add up. Spreading: the middle gives 0.25 of the difference to each
  // side, leaving 0.25, 0.5, 0.25, and the same amounts go into the speeds. The second step first
  // moves the heights to 0.5, 0, 0.5 and then spreads them to 0.375, 0.25, 0.375.
  const Case cases[] = {
      {"a lone spring", 0.025f, 0.025f, 0, 0, {0, 0}, {1, 0}, 1, {0.975f, 0}},
      {"two steps of it", 0.025f, 0.025f, 0, 0, {0, 0}, {1, 0}, 2, {0.975f + 0.92625f, 0}},
      {"a raised column shares its height", 0, 0, 0.25f, 1, {0, 1, 0}, {0, 0, 0}, 1, {0.25f, 0.5f, 0.25f}},
      {"speeds from spreading carry on", 0, 0, 0.25f, 1, {0, 1, 0}, {0, 0, 0}, 2, {0.375f, 0.25f, 0.375f}},
  };
  for (const Case& c : cases) {
    // A water of n segments has n + 1 columns, so the segment count is one less than the number of
    // offsets.
    Water2D& w = Make(int(c.height0.size()) - 1, [&](Water2D& x) {
      x.Tension = c.tension;
      x.Dampening = c.damping;
      x.Spread = c.spread;
      x.neighbours = c.passes;
    });
    for (size_t i = 0; i < w.columns.size(); ++i) {
      // Height is an absolute level, so the offset is added to the rest level of 2 instead of
      // replacing it.
      w.columns[i].Height += c.height0[i];
      w.columns[i].Speed = c.speed0[i];
    }
    for (int s = 0; s < c.steps; ++s) w.StepSprings();
    for (size_t i = 0; i < w.columns.size(); ++i)
      EXPECT_NEAR(w.columns[i].Height - 2, c.expected[i], 1e-5f) << c.what << " column " << i;
  }
}

TEST_F(Water, WavesSpreadAndDieDown) {
  Water2D& w = Make(40);
  // With 40 segments the columns are 0.25 apart, so a size of 0.2 pushes only column 20. Column
  // 30, checked below, can move only through spreading.
  w.ObjectEnteredWater({0, 2, 0}, -0.5f, 0.2f, false);
  auto worst = [&] {
    float m = 0;
    for (const WaterColumn& c : w.columns) m = std::max(m, std::fabs(c.Height - c.TargetHeight));
    return m;
  };
  run.Seconds(0.25);
  EXPECT_GT(std::fabs(w.columns[30].Height - 2), 1e-4f) << "the wave reached the side";
  float early = worst();
  run.Seconds(3);
  float later = worst();
  run.Seconds(20);
  EXPECT_LT(later, early);
  EXPECT_LT(worst(), 1e-3f);
}

// Heights of a 20-segment water one second after a push, in a run of `fps` frames per second.
std::vector<float> HeightsAfterASecond(float fps) {
  // The frame rate is fixed when the run is made, so each rate needs a run of its own and this
  // cannot use the fixture's.
  pgtest::GameRun run(3, ":memory:", fps);
  run.AddScene("WaterLab", kLab);
  // An ASSERT returns without a value and so does not compile in a function that returns a vector.
  EXPECT_TRUE(run.Open("WaterLab"));
  GameObject* o = run.world().CreateUnbuilt("Water", nullptr);
  auto* w = o->AddComponent<Water2D>();
  w->width = 10;
  w->height = 4;
  w->waterSubdivisions = 20;
  run.world().FinishBuild(o);
  w->MoveSpring(10, 0.3f);
  run.Seconds(1);
  std::vector<float> h;
  for (const WaterColumn& c : w->columns) h.push_back(c.Height);
  return h;
}

TEST(WaterRate, SpringsRunAtTheSameRateWhateverTheFrameRate) {
  std::vector<float> at60 = HeightsAfterASecond(60);
  // One rate below 60 and one above it that is no multiple of it. The heights agree only if the
  // number of spring steps follows the elapsed time and not the number of frames.
  for (float fps : {30.0f, 144.0f}) {
    std::vector<float> other = HeightsAfterASecond(fps);
    ASSERT_EQ(other.size(), at60.size());
    for (size_t i = 0; i < at60.size(); ++i) EXPECT_NEAR(other[i], at60[i], 1e-4f) << fps << " fps, column " << i;
  }
}

TEST_F(Water, ACrestSplashesOncePerEntryOnTheWayDown) {
  Water2D& w = Make(10);
  int splashes = 0;
  // Without an entry nothing is armed: a crest pushed by MoveSpring never splashes.
  w.MoveSpring(5, 0.5f);
  for (int s = 0; s < 120; ++s) {
    w.StepSprings();
    // Adds one for every step on which the column is armed, so a total of 0 means it was not armed
    // at any of the 120 steps.
    splashes += w.columns[5].enableSplash;
  }
  EXPECT_EQ(splashes, 0);
  for (const WaterColumn& c : w.columns) EXPECT_FALSE(c.enableSplash);

  // An entry arms its column; the crest disarms it when it passes the limit on the way down.
  w.ObjectEnteredWater({0, 2, 0}, 0.5f, 0.2f, false);
  ASSERT_TRUE(w.columns[5].enableSplash);
  int disarmedAt = -1;
  for (int s = 0; s < 120 && disarmedAt < 0; ++s) {
    w.StepSprings();
    if (!w.columns[5].enableSplash) {
      disarmedAt = s;
      EXPECT_TRUE(w.columns[5].hasToSplash) << "above the limit";
    }
  }
  // Step 0 comes straight after the upward push, while the column is still rising, so disarming
  // there would mean the splash had been triggered by the rise.
  EXPECT_GE(disarmedAt, 1) << "not on the way up";
  // A small entry that never passes the limit stays armed and never splashes.
  Water2D& calm = Make(10);
  calm.ObjectEnteredWater({0, 2, 0}, 0.01f, 0.2f, false);
  for (int s = 0; s < 200; ++s) calm.StepSprings();
  EXPECT_TRUE(calm.columns[5].enableSplash);
}

TEST_F(Water, SplashEffectsAreSpawnedOnceAndMovedToEachSplash) {
  // The particles live 50 seconds, longer than the test runs, so the alive counts below are the
  // full size of each burst.
  Prefab p = Template(
      "LabFx", R"({"name": "Fx", "components": [{"type": "ParticleSystem", "minLifetime": 50, "maxLifetime": 50}]})");
  ASSERT_TRUE(p);
  size_t before = run.world().ObjectCount();
  Water2D& w = Make(10, [&](Water2D& x) { x.waterSplash = x.afterPeakwaterSplash = p; });
  ASSERT_NE(w.entrySplash(), nullptr);
  ASSERT_NE(w.crestSplash(), nullptr);
  size_t made = run.world().ObjectCount();
  EXPECT_EQ(made, before + 3) << "the water and its two effects";
  // The last argument asks for the entry burst. The column is armed for its crest splash either
  // way, as the tests that pass false show.
  w.ObjectEnteredWater({3, 2, 0}, 0.5f, 0.2f, true);
  EXPECT_GE(w.entrySplash()->aliveCount(), 10);
  EXPECT_LE(w.entrySplash()->aliveCount(), 19);
  // x 3 is exactly where column 8 stands (-5 + 8), so the entry and the crest effect are expected
  // at the same place.
  EXPECT_FLOAT_EQ(w.entrySplash()->transform().position().x, 3);
  for (int s = 0; s < 120; ++s) w.StepSprings();
  EXPECT_GE(w.crestSplash()->aliveCount(), 5);
  EXPECT_LE(w.crestSplash()->aliveCount(), 8);
  EXPECT_FLOAT_EQ(w.crestSplash()->transform().position().x, 3);
  run.Frames(2);
  EXPECT_EQ(run.world().ObjectCount(), made) << "no effect spawned per splash";
}

TEST_F(Water, WithoutAnIdleWaveAQuietSurfaceStaysPerfectlyStill) {
  Water2D& still = Make(30);
  Water2D& idle = Make(30, [](Water2D& x) {
    x.idleFactor = 0.05f;
    x.idleWavesSpeed = 10;
  });
  run.Seconds(4);
  // Compared exactly, without a tolerance: even a rounding error that crept into the resting
  // columns would fail here.
  for (const WaterColumn& c : still.columns) EXPECT_EQ(c.Height, c.TargetHeight);
  float moved = 0;
  for (const WaterColumn& c : idle.columns) moved = std::max(moved, std::fabs(c.Height - c.TargetHeight));
  EXPECT_GT(moved, 0.01f);
  EXPECT_GT(idle.lastIdleWaveColumn, 0);
}

TEST_F(Water, TheMeshFollowsTheColumnsInOneArray) {
  Water2D& w = Make(8);
  // The address of the vertex storage changes if the array is replaced or grows beyond its
  // capacity, so comparing it later shows that the vertices are updated in place.
  const Vec2* data = w.myMesh->vertices.data();
  w.MoveSpring(4, 0.3f);
  run.Frames(5);
  EXPECT_EQ(w.myMesh->vertices.data(), data) << "the renderer keeps its buffer";
  // Each of the 8 segments is two triangles, so six indices.
  ASSERT_EQ(w.myMesh->triangles.size(), 6u * 8u);
  for (size_t i = 0; i < w.columns.size(); ++i) {
    EXPECT_FLOAT_EQ(w.myMesh->vertices[size_t(w.firstUpVertex) + i].y, w.columns[i].Height);
    EXPECT_FLOAT_EQ(w.myMesh->vertices[i].y, -2) << "the bottom row stays";
  }
  ASSERT_NE(w.surfaceLine, nullptr);
  EXPECT_FLOAT_EQ(w.surfaceLine->points[4].y, w.columns[4].Height);
}

TEST_F(Water, WhatADiscInFrontHidesIsNotDrawnButStillMoves) {
  // Columns at x = -5 .. 5; a disc of radius 3 holds the box from the bottom (-2) to 0.5 above the
  // rest level (2) only for |x| <= 1: the two segments either side of the middle.
  Water2D& w = Make(10);
  // At y 2.5, the top edge to be hidden, the disc reaches sqrt(9 - 6.25) = 1.66 to each side, and
  // at y -2 it reaches 2.24. Columns at -1, 0 and 1 are covered and those at -2 and 2 are not, so
  // 2 of the 10 segments lose their triangles.
  w.HideUnder({0, 0}, 3, 0.5f);
  EXPECT_EQ(w.myMesh->triangles.size(), 6u * 8u);
  for (size_t t = 0; t < w.myMesh->triangles.size(); t += 3) {
    float x = 0;
    for (size_t k = 0; k < 3; ++k) x += w.myMesh->vertices[size_t(w.myMesh->triangles[t + k])].x / 3;
    // The mean x of a triangle tells its segment: the nearest visible ones have 1.33 or 1.67, the
    // hidden ones 0.33 or 0.67.
    EXPECT_GT(std::fabs(x), 1) << "a hidden segment kept a triangle";
  }
  auto* line = dynamic_cast<WaterSurfaceLine*>(w.surfaceLine);
  ASSERT_NE(line, nullptr);
  // One flag for each segment, not each column: entries 4 and 5 are the segments from -1 to 0 and
  // from 0 to 1.
  const std::vector<bool> hidden{false, false, false, false, true, true, false, false, false, false};
  EXPECT_EQ(line->hidden, hidden);

  // The columns under the disc keep moving, and the mesh follows them.
  w.MoveSpring(5, 0.3f);
  run.Frames(3);
  EXPECT_GT(w.columns[5].Height, 2);
  EXPECT_FLOAT_EQ(w.myMesh->vertices[size_t(w.firstUpVertex) + 5].y, w.columns[5].Height);

  // The line is drawn as the two runs either side, nothing between x = -1 and 1.
  DrawList list;
  Painter painter(list, Affine2::Scale(10));
  DrawContext ctx{painter, 0, false};
  line->Draw(ctx);
  ASSERT_GT(list.TriangleCount(), 0u);
  bool left = false, right = false;
  for (const SDL_Vertex& v : list.Vertices()) {
    // At 10 pixels a unit the hidden part ends at 10 pixels from the middle; the limit of 9 leaves
    // room for the width and the soft edge of the stroke.
    EXPECT_GT(std::fabs(v.position.x), 9) << "a hidden segment was drawn";
    left = left || v.position.x < -40;
    right = right || v.position.x > 40;
  }
  EXPECT_TRUE(left && right);
}

TEST_F(Water, ABandMovesOverAStillStripThatCarriesOnItsColours) {
  // Surface at 2, the mesh 3 deep, of which the top 1 moves.
  Water2D& w = Make(8, [](Water2D& x) {
    x.meshDepth = 3;
    x.bandDepth = 1;
    x.stillSortingOrder = -5;
    x.surfaceColor = {200, 200, 200, 200};
    x.deepColor = {0, 0, 0, 0};
  });
  // The colours run over the full height of 4, not over the mesh depth. The band ends 1 below the
  // surface, 1 / 4 = 0.25 of the way, and the mesh ends 3 below it, 3 / 4 = 0.75. Both meshes use
  // the same colour at y 1, so no seam shows between them.
  const Color atBand = Color::Lerp(w.surfaceColor, w.deepColor, 0.25f);
  const Color atBottom = Color::Lerp(w.surfaceColor, w.deepColor, 0.75f);
  for (size_t i = 0; i < w.columns.size(); ++i) {
    EXPECT_FLOAT_EQ(w.myMesh->vertices[i].y, 1);
    EXPECT_EQ(w.myMesh->colors[i], atBand);
  }
  ASSERT_NE(w.stillMesh, nullptr);
  EXPECT_EQ(w.stillMesh->sortingOrder, -5);
  for (size_t v = 0; v < w.stillMesh->vertices.size(); ++v) {
    const bool top = w.stillMesh->vertices[v].y == 1;
    EXPECT_TRUE(top || w.stillMesh->vertices[v].y == -1) << v;
    EXPECT_EQ(w.stillMesh->colors[v], top ? atBand : atBottom) << v;
  }
  // The strip does not move, so a single quad is enough, however many segments the water has.
  EXPECT_EQ(w.stillMesh->triangles.size(), 6u);
  const std::vector<Vec2> still = w.stillMesh->vertices;

  // A trough deeper than the band takes the band's bottom row with it, so no triangle turns over;
  // the strip under it stays as it was.
  w.MoveSpring(4, -2.0f);
  float deepest = 2;
  for (int f = 0; f < 30; ++f) {
    run.Frames(1);
    deepest = std::min(deepest, w.columns[4].Height);
    for (size_t i = 0; i < w.columns.size(); ++i)
      EXPECT_FLOAT_EQ(w.myMesh->vertices[i].y, std::min(1.0f, w.columns[i].Height));
  }
  // Proves that the trough really went below the band's bottom at y 1. Otherwise the minimum above
  // would have been 1 on every frame and shown nothing.
  EXPECT_LT(deepest, 1);
  EXPECT_EQ(w.stillMesh->vertices, still);
}

TEST_F(Water, TheSurfaceLineKeepsOnlyThePointsItsShapeNeeds) {
  Water2D& w = Make(40);
  auto* line = dynamic_cast<WaterSurfaceLine*>(w.surfaceLine);
  ASSERT_NE(line, nullptr);
  // The stroke's points are the middles of its inner vertices (four a point: fringe, core, core,
  // fringe), in pixels at 40 a unit.
  constexpr float kPx = 40;
  auto drawn = [&] {
    DrawList list;
    Painter painter(list, Affine2::Scale(kPx));
    DrawContext ctx{painter, 0, false};
    line->Draw(ctx);
    std::vector<Vec2> pts;
    std::span<const SDL_Vertex> v = list.Vertices();
    // Takes the two core vertices of each group of four and averages them, which gives the centre
    // of the stroke without its soft edges.
    for (size_t k = 0; k + 3 < v.size(); k += 4)
      pts.push_back({(v[k + 1].position.x + v[k + 2].position.x) / 2, (v[k + 1].position.y + v[k + 2].position.y) / 2});
    return pts;
  };
  // All 41 points lie on one straight line, so only its two ends are needed.
  EXPECT_EQ(drawn().size(), 2u) << "a still surface is one segment";

  w.MoveSpring(20, 1.0f);
  run.Frames(20);
  const std::vector<Vec2> pts = drawn();
  EXPECT_GT(pts.size(), 4u);
  EXPECT_LT(pts.size(), w.columns.size());
  // Every column's point lies within a quarter pixel of the stroke.
  for (const Vec2& q : line->points) {
    const Vec2 c = q * kPx;
    float best = 1e9f;
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
      const Vec2 d = pts[k + 1] - pts[k], e = c - pts[k];
      // Projects the column's point onto the piece of the stroke and clamps to its ends, so f is
      // the shortest way to the piece itself and not to the endless line through it. This needs
      // consecutive stroke points that differ, or the division is by zero.
      const float u = std::clamp((d.x * e.x + d.y * e.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
      const Vec2 f = e - d * u;
      best = std::min(best, std::sqrt(f.x * f.x + f.y * f.y));
    }
    EXPECT_LT(best, 0.26f) << q.x;
  }
}

TEST_F(Water, ABodyFallingInMakesAWaveUnderIt) {
  Water2D& w = Make(20, [](Water2D& x) { x.maxWaterForceApplied = 0.3f; });
  GameObject* rock = run.world().CreateUnbuilt("Rock", nullptr);
  rock->transform.localPosition = {2.5f, 4, 0};
  rock->AddComponent<Rigidbody2D>();
  rock->AddComponent<CircleCollider2D>()->radius = 0.3f;
  run.world().FinishBuild(rock);
  // The columns are 0.5 apart, so x 2.5 is column (2.5 + 5) / 0.5 = 15.
  int column = w.NearestColumn({2.5f, 2, 0});
  bool dipped = false;
  // Looks after every frame, because the column swings back and a single look at a fixed time
  // could miss the dip. The rock first has to fall 1.7 before its lower edge reaches the surface.
  for (int f = 0; f < 60 && !dipped; ++f) {
    run.Frames(1);
    dipped = w.columns[size_t(column)].Height < 2 - 0.05f;
  }
  EXPECT_TRUE(dipped);
}

TEST_F(Water, BadSizesAreRefusedAtLoadAndInCodeBuildNothing) {
  for (const char* field :
       {R"("width": 0)", R"("height": -3)", R"("waterSubdivisions": 0)", R"("objectSizeDampening": 0)"}) {
    std::string scene =
        std::string(R"({"scene": "BadWater", "objects": [{"name": "Sea", "components": [{"type": "Water2D", )") +
        field + "}]}]}";
    run.AddScene("BadWater", scene);
    std::string err;
    EXPECT_FALSE(run.engine().OpenScene("BadWater", err)) << field;
    // The error has to name the object as well as the rule, so that a bad value can be found in a
    // large scene.
    EXPECT_NE(err.find("Sea"), std::string::npos) << err;
    EXPECT_NE(err.find("must be above 0"), std::string::npos) << err;
  }
  // The lab scene is opened again, because Make needs a world to build in and the last scene asked
  // for was refused.
  ASSERT_TRUE(run.Open("WaterLab"));
  // Only the output is silenced for the expected warning; the count still rises and is what the
  // test checks.
  Log::SetQuiet(true);
  int warnings = Log::WarningCount();
  Water2D& w = Make(0, [](Water2D& x) { x.width = 0; });
  Log::SetQuiet(false);
  EXPECT_GT(Log::WarningCount(), warnings);
  EXPECT_TRUE(w.columns.empty());
  // With no columns there is no nearest one, so these calls and the frames after them must return
  // without indexing the empty array.
  w.ObjectEnteredWater({0, 0, 0}, 1, 1, true);
  w.SetHeight(1);
  run.Frames(3);
}

class Buoyancy : public Water {
 protected:
  // A volume 10 wide and 4 deep whose surface is at y = 0, and a floating box 1 x 1 of mass 1.
  Buoyancy2D& Volume() {
    GameObject* o = run.world().CreateUnbuilt("Volume", nullptr);
    // The box is centred on the object, so with a depth of 4 the surface is at -2 + 2 = 0.
    o->transform.localPosition = {0, -2, 0};
    auto* box = o->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {10, 4};
    auto* b = o->AddComponent<Buoyancy2D>();
    b->buoyancyFactor = 1;
    run.world().FinishBuild(o);
    return *b;
  }
  GameObject* Crate(Vec2 at) {
    GameObject* o = run.world().CreateUnbuilt("Crate", nullptr);
    o->transform.localPosition = Vec3(at);
    o->AddComponent<Rigidbody2D>()->mass = 1;
    o->AddComponent<BoxCollider2D>()->size = {1, 1};
    o->AddComponent<FloatingObject>()->floatingArea = {1, 1, 1};
    run.world().FinishBuild(o);
    return o;
  }
};

TEST_F(Buoyancy, LiftGrowsWithDepthUntilTheBoxIsUnder) {
  Buoyancy2D& b = Volume();
  run.Frames(1);
  ASSERT_NEAR(b.gravity, 9.81f, 1e-4f);
  EXPECT_NEAR(b.Level(3), 0, 1e-5f);
  struct Case {
    float bodyY, share;
  };
  // The share is the part of the box's height below the surface, kept between 0 and 1. At 0.25 the
  // lower edge is at 0.25 - 0.5 = -0.25, so a quarter is under; from -0.5 down the whole box is
  // under and more depth adds nothing.
  for (Case c : {Case{2, 0}, Case{0.5f, 0}, Case{0.25f, 0.25f}, Case{0, 0.5f}, Case{-0.5f, 1}, Case{-3, 1}})
    EXPECT_NEAR(b.Lift({1, 1}, c.bodyY, 0, 1), c.share * 9.81f, 1e-4f) << c.bodyY;
  // Heavier bodies get less lift, wider ones more.
  EXPECT_NEAR(b.Lift({1, 1}, 0, 0, 2), 0.5f * 9.81f / 2, 1e-4f);
  EXPECT_NEAR(b.Lift({2, 1}, 0, 0, 1), 2 * 0.5f * 9.81f, 1e-4f);
}

TEST_F(Buoyancy, ACrateFloatsAndSettles) {
  Buoyancy2D& b = Volume();
  // With the factor of 1 from Volume the lift would only just equal the crate's weight when it is
  // wholly under, and it would have no level to float at.
  b.buoyancyFactor = 2;
  b.dragCoefficent = 1.5f;
  GameObject* crate = Crate({0, 1});
  run.Seconds(8);
  // Lift (twice its weight with the whole box under) balances its weight with half of it under;
  // the drag has stopped the bobbing.
  EXPECT_NEAR(crate->transform.position().y, 0, 0.08f);
  EXPECT_LT(crate->GetComponent<Rigidbody2D>()->velocity().Length(), 0.05f);
}

TEST_F(Buoyancy, ABodyThatLeavesOrIsRemovedLeavesNoEntry) {
  Buoyancy2D& b = Volume();
  GameObject* a = Crate({-2, -1});
  GameObject* c = Crate({2, -1});
  run.Frames(3);
  // The three collections describe the same bodies, so they have to grow and shrink together; each
  // is checked before and after.
  ASSERT_EQ(b.rigidbodiesUnderWater.size(), 2u);
  EXPECT_EQ(b.transformsUnderWater.size(), 2u);
  EXPECT_EQ(b.floatingObjectUnderWater.size(), 2u);
  // The two ways out differ: this body still exists and merely stops overlapping the volume, while
  // the other is destroyed inside it.
  a->transform.SetPosition({-2, 8, 0});  // lifted out
  run.world().Destroy(c);
  run.Frames(3);
  EXPECT_TRUE(b.rigidbodiesUnderWater.empty());
  EXPECT_TRUE(b.transformsUnderWater.empty());
  EXPECT_TRUE(b.floatingObjectUnderWater.empty());
}

TEST_F(Water, SpawnerReleasesWavesAndMoversLeaveAfterTheirLife) {
  Prefab p =
      Template("LabDrift", R"({"name": "Drift", "components": [{"type": "WaterMover", "Speed": 2, "LifeTime": 1.5}]})");
  ASSERT_TRUE(p);
  GameObject* o = run.world().CreateUnbuilt("Spawner", nullptr);
  o->transform.localRotation = Quat::AboutZ(-90);  // up is +x
  auto* s = o->AddComponent<WaterSpawner>();
  s->hazard = p;
  // The first wave comes at 0.5 s and 0.75 s. Each mover lives 1.5 s, so they go at 2.0 s and 2.25
  // s. The wait of 0.25 s also follows the last spawn, so the next wave starts at 0.75 + 0.25 + 2
  // = 3.0 s.
  s->hazardCount = 2;
  s->startWait = 0.5f;
  s->spawnWait = 0.25f;
  s->waveWait = 2;
  run.world().FinishBuild(o);
  auto drifts = [&] {
    std::vector<GameObject*> out;
    for (GameObject* g : run.world().Objects())
      if (g->name == "Drift" && !g->destroyRequested()) out.push_back(g);
    return out;
  };
  run.Seconds(0.4);
  EXPECT_EQ(drifts().size(), 0u);
  run.Seconds(0.4);  // 0.8 s: both of the first wave
  ASSERT_EQ(drifts().size(), 2u);
  // The first mover has travelled for 0.3 s at speed 2, about 0.6. The second has covered only
  // about 0.1, so the check relies on the older object coming first in the list.
  EXPECT_GT(drifts()[0]->transform.position().x, 0.3f) << "moving along its up axis";
  EXPECT_NEAR(drifts()[0]->transform.position().y, 0, 1e-4f);
  run.Seconds(1.0);  // 1.8 s
  EXPECT_EQ(drifts().size(), 2u);
  run.Seconds(0.6);  // 2.4 s: both gone; the next wave comes at 3.0 s and 3.25 s
  EXPECT_EQ(drifts().size(), 0u);
  run.Seconds(0.9);
  EXPECT_EQ(drifts().size(), 2u);
}

TEST_F(Water, ATapSplashesTheWaterOrDropsAnObject) {
  Water2D& w = Make(10);
  GameObject* o = run.world().CreateUnbuilt("Tester", nullptr);
  auto* t = o->AddComponent<WaterTester>();
  t->water = Ref<Water2D>(&w);
  t->force = -0.4f;
  t->size = 0.5f;
  run.world().FinishBuild(o);
  // No object is set yet, so the tap pushes the water: x -3 is column 2, counted from -5. Once a
  // prefab is set, the same call drops an object instead.
  t->Tap({-3, 1});
  EXPECT_FLOAT_EQ(w.columns[2].Speed, -0.4f);
  t->objectToInstantiate = Template(
      "LabBarrel", R"({"name": "Barrel", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]})");
  ASSERT_TRUE(t->objectToInstantiate);
  t->Tap({1, 3});
  GameObject* barrel = run.world().Find("Barrel");
  ASSERT_NE(barrel, nullptr);
  float s = barrel->transform.localScale.x;
  EXPECT_GE(s, 0.5f);
  EXPECT_LE(s, 1.3f);
  // The size is drawn at random, so the mass is checked against the size found: it runs evenly
  // from 0.1 at size 0.5 to 1.0 at size 1.3, and size 0.9 gives 0.1 + 0.9 * 0.4 / 0.8 = 0.55.
  EXPECT_NEAR(barrel->GetComponent<Rigidbody2D>()->mass, 0.1f + 0.9f * (s - 0.5f) / 0.8f, 1e-5f);
  EXPECT_NEAR(barrel->transform.position().x, 1, 1e-5f);
}

}  // namespace
}  // namespace pg
