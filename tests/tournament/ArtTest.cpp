// What the scoreboard's pieces draw: a seat card keeps all of itself inside its own column, so it
// never lies over the next seat's card or character.

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace eng;

TEST(TournamentArt, SeatCardDrawsNothingPastItsSides) {
  pgtest::GameRun run;  // registers the art pieces
  // A card as the scoreboard shows it at 1280 x 720 (390 x 720 canvas units at two thirds).
  const float scale = 2.0f / 3.0f, W = 390, H = 720;
  for (Color tint : {SeatColors::Red(), SeatColors::Yellow(), Color{0, 0, 0, 0}}) {
    DrawList list;
    Painter p(list, Affine2::Translate(640, 360) * Affine2::Scale(scale, -scale));
    ArtParams a;
    a.size = {W, H};
    a.tint = tint;
    ArtRegistry::Get().Draw("Tour.SeatCard", p, a);
    ASSERT_GT(list.TriangleCount(), 0u);
    float x0 = 1e9f, x1 = -1e9f;
    for (const SDL_Vertex& v : list.Vertices()) {
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
    }
    // The ink outline straddles the sides and the drop shadow reaches a little past the right one;
    // a pixel of smoothed edge on both.
    const float half = W * 0.5f * scale, edge = 3;
    EXPECT_GE(x0, 640 - half - edge);
    EXPECT_LE(x1, 640 + half + W * 0.08f * scale + edge);
  }
}

}  // namespace
