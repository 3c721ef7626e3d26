// What a window can keep of the chicken crossing's moving pieces: a car on the move only shifts by whole pixels from
// frame to frame (its texture is copied, not drawn again), and a chicken in the pen changes at most
// ten times a second.
#include "GameFixture.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {
using namespace eng;

// Copies the vertices out because the list dies on return. The scale is 66.7 pixels per unit, with
// y negated since screen y grows downwards.
std::vector<SDL_Vertex> Draw(const char* art, Vec2 at, const ArtParams& a, float rotation = 0) {
  DrawList list;
  Painter p(list, Affine2::Translate(at) * Affine2::Scale(66.7f, -66.7f) * Affine2::Rotate(rotation));
  ArtRegistry::Get().Draw(art, p, a);
  return {list.Vertices().begin(), list.Vertices().end()};
}

TEST(ChickenArt, EveryKindOfCarMovesOnlyByWholePixelsAtAnySpeedAndHeading) {
  pgtest::GameRun run;  // the pieces registered
  for (int kind = 0; kind <= 9; ++kind)
    for (float heading : {0.0f, kPi * 0.5f, -kPi * 0.5f}) {
      ArtParams a;
      a.size = {0.78f, 1.5f};
      a.variant = kind;
      a.time = 1;
      std::vector<SDL_Vertex> last = Draw("Chicken.Car", {400.3f, 200.6f}, a, heading);
      ASSERT_FALSE(last.empty());
      for (int f = 1; f <= 12; ++f) {
        // Neither step is a whole pixel: the first frame goes from 400.3 to 400.67 across, so a
        // car drawn exactly where asked would shift by 0.37 and fail the rounding check.
        const Vec2 at{400.3f + 0.37f * float(f), 200.6f - 1.13f * float(f)};
        const std::vector<SDL_Vertex> now = Draw("Chicken.Car", at, a, heading);
        ASSERT_EQ(now.size(), last.size()) << kind;
        const float dx = now[0].position.x - last[0].position.x, dy = now[0].position.y - last[0].position.y;
        EXPECT_NEAR(dx, std::round(dx), 1e-3) << "kind " << kind << " frame " << f;
        EXPECT_NEAR(dy, std::round(dy), 1e-3) << "kind " << kind << " frame " << f;
        bool sameShape = true;
        // The first vertex sets the shift and the rest must follow it; a changed colour also
        // counts as a new picture.
        for (size_t v = 0; v < now.size() && sameShape; ++v)
          sameShape = std::fabs(now[v].position.x - last[v].position.x - dx) < 1e-3f &&
                      std::fabs(now[v].position.y - last[v].position.y - dy) < 1e-3f &&
                      std::memcmp(&now[v].color, &last[v].color, sizeof(SDL_Color)) == 0;
        EXPECT_TRUE(sameShape) << "kind " << kind << " frame " << f;
        last = now;
      }
    }
}

TEST(ChickenArt, APenChickenChangesAtMostTenTimesASecondYetDoesMove) {
  pgtest::GameRun run;
  for (Vec2 at : {Vec2{600, 250}, Vec2{650, 420}}) {
    int changes = 0;
    ArtParams a;
    a.size = {0.6f, 0.6f};
    std::vector<SDL_Vertex> last;
    for (int f = 0; f <= 180; ++f) {
      a.time = 3 + float(f) / 60;
      std::vector<SDL_Vertex> now = Draw("Chicken.Chicken", at, a);
      // The size test comes first so that memcmp never reads past a shorter previous list. Bytes
      // are compared exactly, so the smallest stir counts.
      if (f > 0) changes += now.size() != last.size() || std::memcmp(now.data(), last.data(), now.size() * sizeof(SDL_Vertex));
      last = std::move(now);
    }
    // Frames 1 to 180 cover three seconds, so ten changes a second make 30, and 31 leaves room for
    // one more at the edge of the span.
    EXPECT_LE(changes, 31) << at.x;
    EXPECT_GE(changes, 1) << at.x;
  }
}

}  // namespace
