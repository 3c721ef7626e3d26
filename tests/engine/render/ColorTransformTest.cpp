/*
 * Checks colour parsing and blending, then the 2D affine transforms that place drawings on screen.
 * Most transform tests push a point through two routes that must agree, or compare it with a
 * position worked out by hand, using ExpectNear to allow for rounding.
 */
#include "render/render.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

TEST(ColorTest, ParsesHexWithAndWithoutAlpha) {
  struct Case {
    const char* text;
    Color want;
  } cases[] = {
      {"#FF8000", {255, 128, 0, 255}},
      {"ff8000", {255, 128, 0, 255}},
      {"#1e88E580", {0x1E, 0x88, 0xE5, 0x80}},
      {"#00000000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // An odd starting value shows that parsing writes all four channels, alpha included when the
    // text has none.
    Color got{1, 2, 3, 4};
    EXPECT_TRUE(Color::ParseHex(c.text, &got)) << c.text;
    EXPECT_EQ(got, c.want) << c.text;
  }
}

TEST(ColorTest, RejectsBadHexAndFallsBack) {
  for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "#12 456", "red"}) {
    Color got{1, 2, 3, 4};
    EXPECT_FALSE(Color::ParseHex(bad, &got)) << bad;
    EXPECT_EQ(got, (Color{1, 2, 3, 4})) << "untouched on failure: " << bad;
  }
  EXPECT_EQ(Color::FromHex("nope", {9, 9, 9, 9}), (Color{9, 9, 9, 9}));
}

TEST(ColorTest, BlendsClampAndKeepAlpha) {
  Color a{10, 20, 30, 40}, b{210, 220, 230, 240};
  EXPECT_EQ(Color::Lerp(a, b, 0), a);
  EXPECT_EQ(Color::Lerp(a, b, 1), b);
  EXPECT_EQ(Color::Lerp(a, b, 7), b);
  EXPECT_EQ(Color::Lerp(a, b, -1), a);
  EXPECT_EQ(Color::Lerp(a, b, 0.5f), (Color{110, 120, 130, 140}));
  EXPECT_EQ(a.Darker(1), (Color{0, 0, 0, 40}));
  EXPECT_EQ(a.Lighter(1), (Color{255, 255, 255, 40}));
  EXPECT_EQ(b.Faded(0.5f).a, 120);
}

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(Affine2Test, ComposesRightToLeft) {
  Affine2 t = Affine2::Translate(5, -2), r = Affine2::Rotate(kPi / 2), s = Affine2::Scale(2, 3);
  Vec2 p{1, 1};
  // Scaling comes first: (1, 1) becomes (2, 3), the quarter turn makes it (-3, 2), and the shift
  // ends at (2, 0).
  ExpectNear((t * r * s).Apply(p), t.Apply(r.Apply(s.Apply(p))));
  ExpectNear(r.Apply({1, 0}), {0, 1});  // counter-clockwise
  ExpectNear(Affine2::TRS({5, -2}, kPi / 2, {2, 3}).Apply(p), (t * r * s).Apply(p));
  // A vector is a direction, so the shift is left out and the result stays at (-3, 2).
  ExpectNear((t * r * s).ApplyVector(p), (r * s).Apply(p));
}

TEST(Affine2Test, InverseUndoesAndSingularGivesIdentity) {
  Affine2 m = Affine2::TRS({3, 4}, 0.7f, {2, -0.5f});
  ExpectNear((m.Inverse() * m).Apply({-3, 8}), {-3, 8});
  ExpectNear(m.Inverse().Apply(m.Apply({1.5f, -2})), {1.5f, -2});
  // A zero scale has determinant 0 and cannot be undone.
  EXPECT_EQ(Affine2::Scale(0).Inverse(), Affine2::Identity());
}

TEST(Affine2Test, ViewsMapCentresAndFlipY) {
  Affine2 world = Affine2::WorldView({10, 5}, 19.2f, 1920, 1080);
  ExpectNear(world.Apply({10, 5}), {960, 540});
  ExpectNear(world.Apply({11, 6}), {1060, 440});  // 100 px per unit, y up
  // A 16:9 canvas in a 4:3 frame fits the width and leaves bands above and below.
  Affine2 canvas = Affine2::CanvasView(800, 600);
  ExpectNear(canvas.Apply({0, 0}), {400, 300});
  // The scale is 800 / 1920, so half the canvas height, 540, becomes 225 pixels and leaves a 75
  // pixel band above.
  ExpectNear(canvas.Apply({-960, 540}), {0, 300 - 225});
  // Flipping y mirrors the plane, which makes the determinant negative.
  EXPECT_LT(canvas.Determinant(), 0);
}

}  // namespace
}  // namespace eng
