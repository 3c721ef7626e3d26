// What the run's pieces draw: nothing once they are off the view, all of themselves while any part shows.
#include "RunFixture.h"

#include <gtest/gtest.h>

namespace {
using namespace eng;

TEST(RunArt, PiecesOffTheViewDrawNothingAndPiecesPartlyInViewDrawWhole) {
  pgtest::GameRun run;  // a 1280 x 720 frame
  ASSERT_EQ(Screen::width, 1280);
  struct Case {
    const char* art;
    Vec2 size;
  };
  const Case pieces[] = {{"Run.Saw", {1, 1}}, {"Run.Pad", {1.4f, 0.3f}}, {"Run.FinishLine", {0.5f, 4.8f}},
                         {"Run.StartGate", {0.34f, 4.6f}}};
  // Frame pixels of the piece's centre at 66.7 pixels a unit, y up.
  auto triangles = [](const Case& c, Vec2 at) {
    DrawList list;
    Painter p(list, Affine2::Translate(at) * Affine2::Scale(66.7f, -66.7f));
    ArtParams a;
    a.size = c.size;
    a.time = 0.3f;
    ArtRegistry::Get().Draw(c.art, p, a);
    return list.TriangleCount();
  };
  for (const Case& c : pieces) {
    const size_t whole = triangles(c, {640, 360});
    EXPECT_GT(whole, 0u) << c.art;
    // Straddling the left and the bottom edge: drawn whole, the renderer clips it.
    EXPECT_EQ(triangles(c, {0, 360}), whole) << c.art;
    EXPECT_EQ(triangles(c, {640, 730}), whole) << c.art;
    // Well clear of the frame on every side.
    for (Vec2 far : {Vec2{-400, 360}, Vec2{1700, 360}, Vec2{640, -500}, Vec2{640, 1300}})
      EXPECT_EQ(triangles(c, far), 0u) << c.art << " at " << far.x << ", " << far.y;
  }
}

}  // namespace
