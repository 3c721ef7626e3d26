/*
 * Checks triangulation and the shapes a painter emits, partly by geometry and partly by drawn
 * pixels. The triangulation cases compare summed triangle areas with the polygon's own area. The
 * raster cases paint white shapes into the fixture's draw list, present it on black and add up the
 * covered pixels, so the list must be cleared between measurements. The remaining cases inspect
 * the draw list directly and need no render target.
 */
#include "RasterFixture.h"
#include "render/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

// Full red makes each wholly covered pixel count as exactly 1 in Coverage.
const Color kWhite{255, 255, 255, 255};

// Half the cross product of two edges; the absolute value makes the winding irrelevant. For (0,
// 0), (4, 0), (4, 1) that is |4 * 1 - 0 * 4| / 2 = 2.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

TEST(TriangulateTest, ConcaveShapesGiveNMinusTwoTrianglesCoveringTheArea) {
  struct Case {
    const char* name;
    std::vector<Vec2> pts;
  } cases[] = {
      {"L shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"L shape clockwise", {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"star", {}},
      {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}},
  };
  // Fills the empty star row, found by its index 3, so the rows above it must keep their number.
  // Ten points 36 degrees apart alternate between radius 2.5 and 1, starting at (0, 2.5).
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 1.0f : 2.5f, t = kPi * 0.5f + kPi * float(i) / 5.0f;
    cases[3].pts.push_back({std::cos(t) * r, std::sin(t) * r});
  }
  for (const Case& c : cases) {
    std::vector<int> tris;
    Triangulate(c.pts, &tris);
    // Stops here on a wrong count, since the loop below reads indices in threes. The six-point L
    // needs 4 triangles, so 12 indices.
    ASSERT_EQ(tris.size(), (c.pts.size() - 2) * 3) << c.name;
    float sum = 0;
    for (size_t k = 0; k < tris.size(); k += 3)
      sum += TriangleArea(c.pts[tris[k]], c.pts[tris[k + 1]], c.pts[tris[k + 2]]);
    // Overlapping or outside ears would make the sum exceed the true area.
    EXPECT_NEAR(sum, std::fabs(SignedArea2(c.pts)) * 0.5f, 1e-3f) << c.name;
  }
}

TEST(TriangulateTest, DegenerateInputStaysSafe) {
  std::vector<int> tris;
  // Two points span no triangle, so the output must stay empty.
  Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}, &tris);
  EXPECT_TRUE(tris.empty());
  // A bow tie is not simple; it still gets n - 2 in-range triangles.
  std::vector<Vec2> bow{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  Triangulate(bow, &tris);
  ASSERT_EQ(tris.size(), 6u);
  for (int i : tris) EXPECT_TRUE(i >= 0 && i < 4);
}

using PainterRasterTest = RasterFixture;

TEST_F(PainterRasterTest, CircleCoversItsArea) {
  for (float r : {4.0f, 20.5f, 70.0f}) {
    // Coverage presents the whole list, so the previous circle must go first.
    list_.Clear();
    Painter p = MakePainter();
    p.Circle({100.3f, 99.6f}, r, kWhite);
    double want = kPi * r * r;
    // The fixed 3 pixels matter for small circles, where the edge is a large share of the area:
    // radius 4 wants about 50 and allows 4, radius 70 wants about 15394 and allows 311.
    EXPECT_NEAR(Coverage(), want, want * 0.02 + 3) << "radius " << r;
  }
}

TEST_F(PainterRasterTest, ShapesCoverTheirAreaUnderTransforms) {
  struct Case {
    const char* name;
    Affine2 local;
    // Expected pixels: 1200 - 400 = 800 for the plain L. A scale of 1.5 multiplies area by 1.5
    // squared, giving 1800, while rotation and mirroring leave it alone.
    double want;
  } cases[] = {
      {"plain", Affine2::Identity(), 40.0 * 30 - 20 * 20},
      {"rotated and scaled", Affine2::Rotate(0.6f) * Affine2::Scale(1.5f), (40.0 * 30 - 20 * 20) * 2.25},
      {"mirrored", Affine2::Scale(-1, 1), 40.0 * 30 - 20 * 20},
  };
  // An L: a 40x30 box less a 20x20 notch.
  const std::vector<Vec2> ell{{-20, -15}, {20, -15}, {20, -5}, {0, -5}, {0, 15}, {-20, 15}};
  for (const Case& c : cases) {
    list_.Clear();
    Painter p = MakePainter();
    // The local transform applies first, so the L turns, scales or flips about its own origin and
    // only then moves to the middle of the frame, where no corner gets cut off.
    p.Push(Affine2::Translate(100, 100) * c.local);
    p.Polygon(ell, kWhite);
    p.Pop();
    EXPECT_NEAR(Coverage(), c.want, c.want * 0.03) << c.name;
  }
}

TEST_F(PainterRasterTest, StrokesAndRingsCoverTheirArea) {
  Painter p = MakePainter();
  p.Line({40, 50}, {160, 50}, 10, kWhite, false);
  // Flat ends are expected: round caps would add about 79 pixels, more than the tolerance of 40.
  EXPECT_NEAR(Coverage(), 120 * 10, 40);
  list_.Clear();
  p.Ring({100, 100}, 30, 40, kWhite);
  EXPECT_NEAR(Coverage(), kPi * (40 * 40 - 30 * 30), 60);
  list_.Clear();
  // Joints of a bent stroke are mitred, neither gapped nor doubled.
  std::vector<Vec2> bend{{30, 150}, {100, 150}, {100, 40}};
  p.Polyline(bend, 8, kWhite, false, false);
  // At a right-angle mitre each strip gains 4 pixels of length on its outer edge and loses 4 on
  // its inner one, so length times width still holds: 180 * 8 = 1440.
  EXPECT_NEAR(Coverage(), (70 + 110) * 8, 60);
}

TEST(PainterTest, NestedTransformsAndOpacityRestoreOnPop) {
  DrawList list;
  Painter p(list, Affine2::Translate(100, 100) * Affine2::Scale(2));
  EXPECT_FLOAT_EQ(p.PixelsPerUnit(), 2);
  p.Push(Affine2::Translate(10, 0));
  // Set after the Push, so it belongs to this group and ends with its Pop.
  p.SetOpacity(0.5f);
  p.Push(Affine2::Rotate(kPi / 2));
  p.SetOpacity(0.5f);
  Vec2 sum{};
  p.Circle({5, 0}, 1, Color{255, 255, 255, 255});
  uint8_t alpha = 0;
  // The mean of the vertices stands in for the circle's centre. The highest alpha is kept so that
  // fainter vertices do not lower the result.
  for (const SDL_Vertex& v : list.Vertices()) {
    sum += Vec2{v.position.x, v.position.y};
    alpha = std::max(alpha, v.color.a);
  }
  Vec2 centre = sum / float(list.Vertices().size());
  // (5, 0) rotated to (0, 5), moved by 10 in x, scaled 2, moved by 100.
  EXPECT_NEAR(centre.x, 120, 0.01f);
  EXPECT_NEAR(centre.y, 110, 0.01f);
  EXPECT_NEAR(alpha, 64, 1);  // 0.5 of 0.5
  p.Pop();
  EXPECT_FLOAT_EQ(p.Opacity(), 0.5f);
  p.Pop();
  EXPECT_FLOAT_EQ(p.Opacity(), 1);
  EXPECT_EQ(p.Transform(), Affine2::Translate(100, 100) * Affine2::Scale(2));
}

TEST(PainterTest, ScreenDirKeepsToTheScreenInRotatedGroups) {
  DrawList list;
  Painter p(list, Affine2::WorldView({0, 0}, 19.2f, 1920, 1080));
  p.Push(Affine2::Rotate(1.1f) * Affine2::Scale(3));
  // The argument is y up, so (0, -1) means down. The result is in the group's rotated axes, which
  // is why it is mapped back to pixels before checking.
  Vec2 local = p.ScreenDir({0, -1});
  Vec2 px = p.Transform().ApplyVector(local);
  EXPECT_NEAR(px.x, 0, 1e-3f);
  // 1920 pixels over 19.2 units is 100 per unit, times the group's scale of 3.
  EXPECT_NEAR(px.y, 300, 1e-2f);  // one local unit (three world units) straight down the screen
  EXPECT_NEAR(local.Length(), 1, 1e-4f);
}

TEST(PainterTest, TextStaysUprightInYUpGroupsAndTurnsWithRotation) {
  DrawList list;
  Painter p(list, Affine2::CanvasView(1920, 1080));
  TextStyle st;
  st.outlinePx = 2;
  p.Text("Hi", {10, 20}, 40, st);
  p.Push(Affine2::Rotate(kPi));
  p.Text("Hi", {0, 0}, 40, st, 300);
  p.Pop();
  ASSERT_EQ(list.TextCount(), 2u);
  const TextItem& upright = list.Texts()[0];
  EXPECT_NEAR(upright.transform.a, 1, 1e-5f);
  EXPECT_NEAR(upright.transform.d, 1, 1e-5f);  // text y down = screen y down
  // The canvas origin is the screen centre with y up: 960 + 10 = 970 and 540 - 20 = 520.
  EXPECT_NEAR(upright.transform.tx, 970, 1e-3f);
  EXPECT_NEAR(upright.transform.ty, 520, 1e-3f);
  EXPECT_FLOAT_EQ(upright.style.sizePx, 40);
  EXPECT_FLOAT_EQ(upright.style.outlinePx, 2);
  const TextItem& turned = list.Texts()[1];
  EXPECT_NEAR(turned.transform.a, -1, 1e-5f);  // upside down for the far side of the table
  EXPECT_NEAR(turned.transform.d, -1, 1e-5f);
  EXPECT_FLOAT_EQ(turned.maxWidthPx, 300);
}

TEST(PainterTest, NothingIsEmittedForInvisibleOrDegenerateShapes) {
  DrawList list;
  Painter p(list, Affine2::Identity());
  // Each call spoils one thing: radius, alpha, width, length, area or text. They share one list,
  // so a single stray triangle or text item fails the test.
  p.Circle({0, 0}, 0, Color{255, 0, 0, 255});
  p.Circle({0, 0}, 5, Color{255, 0, 0, 0});
  p.RoundedRect({0, 0}, {0, 10}, 2, Color{255, 0, 0, 255});
  p.Line({1, 1}, {1, 1}, 2, Color{255, 0, 0, 255}, false);
  std::vector<Vec2> flat{{0, 0}, {1, 0}, {2, 0}};
  p.Polygon(flat, Color{255, 0, 0, 255});
  p.Text("", {0, 0}, 10, TextStyle{});
  EXPECT_EQ(list.TriangleCount(), 0u);
  EXPECT_EQ(list.TextCount(), 0u);
}

}  // namespace
}  // namespace eng
