// Every tank map of the catalogue is a playable layout: its corners closed under the controls,
// every start and spawn on open ground and joined to all the others, the plane's boxes landing on
// open floor, the flag bases within reach, a deathmatch's spawns about as far from each rival, and a
// thumbnail drawn from it for the menu; and the drawing of a map keeping its still part still.
#include "TankFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pg {
namespace {
using namespace eng;

std::vector<std::string> TankScenes() {
  std::vector<std::string> out;
  for (const std::string& s : pgtest::GameScenes())
    if (s.rfind("Tank", 0) == 0) out.push_back(s);
  return out;
}

class TankMaps : public ::testing::TestWithParam<std::string> {};

TEST_P(TankMaps, EveryStartIsOpenAndJoinedAndTheCornersAreClosed) {
  tanktest::TankRun t{tanktest::Seats{4}, GetParam()};
  ASSERT_TRUE(t.opened());
  const TankArena* arena = TankArena::Current();
  ASSERT_NE(arena, nullptr);
  const TankLayout& l = arena->layout();
  ASSERT_EQ(l.cols, 32);
  ASSERT_EQ(l.rows, 18);
  for (int r : {0, 4, 13, 17})
    for (int c : {0, 4, 27, 31}) EXPECT_EQ(l.At(c, r), TankCell::Bunker) << c << "," << r;
  std::vector<Vec2> starts;
  for (const char* group : {"/Starts", "/Spawns"})
    if (GameObject* g = t.run().Find(group))
      for (GameObject* s : g->transform.children()) starts.push_back(s->transform.position().xy());
  ASSERT_GE(starts.size(), 4u);
  for (Vec2 a : starts) {
    int c, r;
    l.CellOf(a, c, r);
    EXPECT_FALSE(l.Solid(c, r)) << a.x << "," << a.y;
    for (Vec2 b : starts) EXPECT_GE(arena->RouteCells(a, b), 0) << a.x << "," << a.y << " to " << b.x << "," << b.y;
  }
  for (const char* base : {"/RedBase", "/BlueBase"}) {
    if (GameObject* b = t.run().Find(base)) {
      for (Vec2 a : starts) EXPECT_GE(arena->RouteCells(a, b->transform.position().xy()), 0) << base;
    }
  }
}

TEST_P(TankMaps, OnADeathmatchMapEverySpawnIsAboutAsFarFromEachRival) {
  // A spawn much nearer one rival than the others pairs the two off all match: whoever plays
  // next to the weakest seat farms it.
  if (GetParam().rfind("TankDeathmatch", 0) != 0) GTEST_SKIP() << "not a deathmatch map";
  tanktest::TankRun t{tanktest::Seats{4}, GetParam()};
  const TankArena* arena = TankArena::Current();
  ASSERT_NE(arena, nullptr);
  std::vector<Vec2> spawns;
  for (GameObject* s : t.run().Find("/Spawns")->transform.children()) spawns.push_back(s->transform.position().xy());
  ASSERT_EQ(spawns.size(), 4u);
  for (size_t a = 0; a < spawns.size(); ++a) {
    int nearest = 1 << 30, farthest = 0;
    for (size_t b = 0; b < spawns.size(); ++b) {
      if (a == b) continue;
      int cells = arena->RouteCells(spawns[a], spawns[b]);
      nearest = std::min(nearest, cells);
      farthest = std::max(farthest, cells);
    }
    EXPECT_LE(farthest, nearest * 5 / 4) << "spawn " << a << ": rivals " << nearest << " to " << farthest
                                         << " cells away";
  }
}

TEST_P(TankMaps, BoxesLandOnOpenFloor) {
  tanktest::TankRun t{tanktest::Seats{4}, GetParam()};
  GameObject* plane = t.run().Find("/PlaneRoute");
  if (!plane) GTEST_SKIP() << "no plane on this map";
  const TankLayout& l = TankArena::Current()->layout();
  int zones = 0;
  for (GameObject* z : plane->transform.children()) {
    if (!z->CompareTag("SpawnPos")) continue;
    ++zones;
    Vec2 at = z->transform.position().xy();
    // The plane flying this line comes from the side the zone is nearer to the middle from.
    GameObject* s1 = t.run().Find("/PlaneRoute/Start1");
    GameObject* s2 = t.run().Find("/PlaneRoute/Start2");
    ASSERT_TRUE(s1 && s2);
    GameObject* from = std::fabs(s1->transform.position().y - at.y) < 0.01f ? s1 : s2;
    Vec2 dir = from->transform.right().xy();
    for (float d = 0.3f; d <= 2.1f; d += 0.1f) {
      int c, r;
      l.CellOf(at + dir * d, c, r);
      EXPECT_EQ(l.At(c, r), TankCell::Floor) << "zone " << z->name << " at " << d;
    }
  }
  EXPECT_GT(zones, 0);
}

TEST_P(TankMaps, TheMenuThumbnailIsDrawnFromTheLayout) {
  tanktest::TankRun t{tanktest::Seats{4}, GetParam()};
  DrawList list;
  Painter p(list, Affine2::Identity());
  tankart::DrawMapPreview(p, {300, 170}, 1, "NoSuchMap");
  size_t empty = list.TriangleCount();
  list.Clear();
  tankart::DrawMapPreview(p, {300, 170}, 1, GetParam());
  EXPECT_GT(list.TriangleCount(), empty + 200);
}

// A map drawn at `time` the way the window sees it, with its layers marked.
DrawList MapAt(const TankLayout& l, int theme, float time) {
  DrawList list;
  Painter p(list, Affine2::Scale(100));
  p.SetLayerId(1);
  tankart::DrawLayout(p, l, theme, time, false);
  list.MarkLayer(1);
  return list;
}

TEST_P(TankMaps, TheMapsBottomLayerHoldsStillAsTimeGoesOn) {
  // Whatever moves on a map (water, glowing seams) goes in a layer over the still map, so the
  // window can keep the still map in a texture.
  tanktest::TankRun t{tanktest::Seats{4}, GetParam()};
  const TankArena* arena = TankArena::Current();
  ASSERT_NE(arena, nullptr);
  DrawList a = MapAt(arena->layout(), arena->Theme, 1.0f), b = MapAt(arena->layout(), arena->Theme, 2.7f);
  ASSERT_FALSE(a.Layers().empty());
  size_t v = a.Layers()[0].vertexEnd;
  ASSERT_EQ(v, b.Layers()[0].vertexEnd);
  ASSERT_GT(v, 100u);
  EXPECT_EQ(std::memcmp(a.Vertices().data(), b.Vertices().data(), v * sizeof(SDL_Vertex)), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TankMaps, ::testing::ValuesIn(TankScenes()));

TEST(TankMapWater, RipplesDrawnOverTheMapStayOffTheWallsAndDarkenInTheirShadow) {
  // A one-row pool right under a wall: the wall's front face hides the top of the pool and its
  // shadow darkens the rest, so ripples drifting along show only where the water shows.
  std::vector<std::string> rows{"################", "#..............#", "#..............#",
                                "#...######.....#", "#...wwwwww.....#", "#..............#",
                                "#..............#", "#..............#", "#..............#",
                                "################"};
  TankLayout l = TankLayout::Parse(rows, 0.6f, 3);
  const float px = 100;
  Vec2 wall = (l.Centre(4, 3) + l.Centre(9, 3)) * 0.5f;
  // The face and outline reach a good fifth of a cell below the wall; keep clear of its edges.
  float faceBottom = (wall.y - l.cell * 0.5f - 0.2f + 0.03f) * px;
  float x0 = (l.Centre(4, 3).x - l.cell * 0.5f) * px, x1 = (l.Centre(9, 3).x + l.cell * 0.5f) * px;
  const Color light = Color::Rgb(0x9BE3FF);  // the desert's ripple colour
  int shown = 0, darkened = 0;
  for (int f = 0; f < 400; ++f) {
    DrawList list = MapAt(l, 0, float(f) * 0.5f);
    ASSERT_EQ(list.Layers().size(), 2u);
    auto verts = list.Vertices();
    for (size_t i = list.Layers()[0].vertexEnd; i < verts.size(); ++i) {
      const SDL_Vertex& v = verts[i];
      if (v.color.a == 0) continue;
      ++shown;
      float y = v.position.y;
      EXPECT_FALSE(v.position.x > x0 && v.position.x < x1 && y > faceBottom) << v.position.x << "," << y;
      if (v.color.b < light.b - 20) ++darkened;
    }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(darkened, 0);
}

}  // namespace
}  // namespace pg
