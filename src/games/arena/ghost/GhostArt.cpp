// The ghost game's pieces: the night lawn round the yard, the moonlit yard with its fence and
// graves, pumpkins, the stickmen (walking, standing), the ghosts in seat colours, a caught
// stickman's little grave and the menu card. Registered as "Ghost.<name>".
#include "GhostArt.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;
using lean::Blade;
using lean::Disc;
using lean::DiscShadow;
using lean::OutlinedDisc;

namespace {

namespace Night {
constexpr Color Sky() { return Color::Rgb(0x2B2160); }
constexpr Color Lawn() { return Color::Rgb(0x3B3A7A); }
constexpr Color LawnDark() { return Color::Rgb(0x2E2C66); }
constexpr Color Yard() { return Color::Rgb(0x5A6FA8); }
constexpr Color YardDark() { return Color::Rgb(0x4D5F97); }
constexpr Color Path() { return Color::Rgb(0x8C8FB8); }
constexpr Color Fence() { return Color::Rgb(0x231B44); }
constexpr Color Stone() { return Color::Rgb(0xA9A7C9); }
constexpr Color Moon() { return Color::Rgb(0xFFF1B0); }
constexpr Color Pumpkin() { return Color::Rgb(0xFF8A1F); }
constexpr Color Leaf() { return Color::Rgb(0x4FA35A); }
constexpr Color Glow() { return Color::Rgb(0xFFE27A); }
constexpr Color Sheet() { return Color::Rgb(0xF4F1FF); }
}  // namespace Night

constexpr float kLine = 0.045f;

Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
Vec2 ShadowDir(Painter& p, float by) { return p.ScreenDir({0.3f, -1}) * by; }

// A glow in rings like the painter's radial gradient; its faint edge takes a pixel and a half of
// stray.
void Glow(Painter& p, Vec2 c, float r, Color inner) { lean::Glow(p, c, r, inner, 4, lean::CircleSegments(p, r, 1.5f)); }
// A blade of grass a pixel or two wide: square ends, as long as round ones would reach; the
// lawn has thousands, and round ends would cost five times the triangles without showing.

// ---- ground ----

void Arena(Painter& p, const ArtParams& a);

// The lawn, then (with `yard` > 0) the yard of that size on it, in one still layer; the fireflies
// drift over them and each tree over those is a small layer apart.
void DrawBackdrop(Painter& p, const ArtParams& a, Vec2 yard) {
  Vec2 s = Abs(a.size);
  p.GradientRect({0, 0}, s, Night::Lawn().Lighter(0.05f), Night::LawnDark());
  // Grass tufts and fireflies, kept off the yard.
  int n = int(s.x * s.y * 0.7f);
  for (int i = 0; i < n; ++i) {
    Vec2 c{Range(i, 1, -0.5f, 0.5f) * s.x, Range(i, 2, -0.5f, 0.5f) * s.y};
    if (std::fabs(c.x) < 6.3f && std::fabs(c.y) < 4.9f) continue;
    for (int b = -1; b <= 1; ++b) Blade(p, c, c + Vec2{0.05f * float(b), 0.1f}, 0.024f, Night::LawnDark().Darker(0.2f));
  }
  if (yard.x > 0) {
    ArtParams y = a;
    y.size = yard;
    Arena(p, y);
  }
  p.EndLayer();
  for (int i = 0; i < 14; ++i) {
    float ph = a.time * Range(i, 3, 0.4f, 0.9f) + Hash(i, 4) * 6.3f;
    Vec2 c{Range(i, 5, -0.5f, 0.5f) * s.x + std::sin(ph) * 0.3f,
           Range(i, 6, -0.5f, 0.5f) * s.y + std::cos(ph * 1.3f) * 0.2f};
    if (std::fabs(c.x) < 6.4f && std::fabs(c.y) < 5.0f) continue;
    float tw = 0.5f + 0.5f * std::sin(a.time * 3 + float(i) * 1.7f);
    Disc(p, c, 0.12f, Night::Glow().Faded(0.15f * tw));
    Disc(p, c, 0.04f, Night::Glow().Faded(0.4f + 0.6f * tw));
  }
  // Dead trees at the sides, where no control sits.
  for (int side = 0; side < 2; ++side) {
    p.EndLayer();
    float sx = side ? 1.f : -1.f;
    Vec2 base{sx * 7.8f, -0.4f};
    p.CircleShadow(base, 0.5f, ShadowDir(p, 0.15f), 0.2f);
    const Vec2 trunk[4] = {base + Vec2{-0.15f, -1.0f}, base + Vec2{0.15f, -1.0f}, base + Vec2{0.06f, 1.2f},
                           base + Vec2{-0.06f, 1.2f}};
    p.OutlinedPolygon(trunk, Night::Fence().Lighter(0.15f), kLine);
    for (int k = 0; k < 4; ++k) {
      float y = -0.3f + 0.4f * float(k);
      float d = (k % 2 ? 1.f : -1.f) * sx;
      p.Line(base + Vec2{0, y}, base + Vec2{d * 0.7f, y + 0.45f}, 0.09f, Night::Fence().Lighter(0.15f));
    }
  }
}

void Backdrop(Painter& p, const ArtParams& a) { DrawBackdrop(p, a, {}); }

// The lawn with the yard on it, in one piece: a window keeps it as one still layer instead of
// copying the yard's area twice (the lawn under it, then the yard).
void Ground(Painter& p, const ArtParams& a) { DrawBackdrop(p, a, {12, 9.2f}); }

void Grave(Painter& p, Vec2 c, float S, float tilt) {
  p.Push(Affine2::Translate(c) * Affine2::Rotate(tilt));
  p.RoundedRectShadow({0, -S * 0.05f}, {S * 0.6f, S * 0.3f}, S * 0.1f, ShadowDir(p, S * 0.1f), S * 0.1f);
  p.OutlinedRoundedRect({0, 0}, {S * 0.55f, S * 0.75f}, S * 0.25f, Night::Stone(), kLine);
  p.Line({-S * 0.12f, S * 0.12f}, {S * 0.12f, S * 0.12f}, S * 0.05f, Night::Stone().Darker(0.25f));
  p.Line({-S * 0.12f, 0}, {S * 0.08f, 0}, S * 0.05f, Night::Stone().Darker(0.25f));
  p.Pop();
}

void Arena(Painter& p, const ArtParams& a) {
  Vec2 s = Abs(a.size);
  p.RoundedRectShadow({0, 0}, s, 0.3f, ShadowDir(p, 0.25f), 0.35f);
  p.OutlinedRoundedRect({0, 0}, s, 0.35f, Night::Yard(), kLine * 1.4f);
  // Moonlit patches of grass and a stone path round the middle.
  for (int i = 0; i < 40; ++i) {
    Vec2 c{Range(i, 1, -0.45f, 0.45f) * s.x, Range(i, 2, -0.45f, 0.45f) * s.y};
    p.Ellipse(c, {Range(i, 3, 0.3f, 0.8f), Range(i, 4, 0.2f, 0.5f)}, Night::YardDark().WithAlpha(120), Hash(i, 5) * 3);
  }
  p.RadialGradientCircle({s.x * 0.1f, s.y * 0.15f}, s.x * 0.45f, Night::Moon().WithAlpha(40),
                         Night::Moon().WithAlpha(0));
  p.Ring({0, 0}, 1.05f, 1.45f, Night::Path().WithAlpha(150));
  for (int k = 0; k < 14; ++k) {
    float ang = float(k) * 2 * kPi / 14;
    p.Circle(Vec2{std::cos(ang), std::sin(ang)} * 1.25f, 0.13f, Night::Path().Lighter(0.15f));
  }
  // Little graves along the edges (drawn only: nobody bumps into them).
  const Vec2 graves[] = {{-4.3f, 3.7f},   {-2.9f, 3.75f}, {2.8f, 3.75f}, {4.2f, 3.7f},
                         {-4.3f, -3.75f}, {4.3f, -3.75f}, {-1.2f, -3.8f}};
  for (int i = 0; i < 7; ++i) Grave(p, graves[i], 0.7f, Range(i, 7, -0.15f, 0.15f));
  // The iron fence round the yard.
  Vec2 h = s * 0.5f - Vec2{0.12f, 0.12f};
  std::vector<Vec2> rim;
  Painter::RoundedRectPoints({0, 0}, h * 2, 0.3f, 3, &rim);
  p.Polyline(rim, 0.08f, Night::Fence(), true);
  for (float x = -h.x; x <= h.x + 1e-3f; x += 0.45f)
    for (float y : {-h.y, h.y}) p.Circle({x, y}, 0.07f, Night::Fence());
  for (float y = -h.y; y <= h.y + 1e-3f; y += 0.45f)
    for (float x : {-h.x, h.x}) p.Circle({x, y}, 0.07f, Night::Fence());
}

void Pumpkin(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  float glow = 0.6f + 0.4f * std::sin(a.time * 4 + a.value);
  // The glow and the face flicker; the shadow and the body between them hold still, each in a
  // layer of its own.
  p.CircleShadow({0, -S * 0.05f}, S * 0.42f, ShadowDir(p, S * 0.1f), S * 0.12f);
  p.EndLayer();
  Glow(p, {0, 0}, S * 0.75f, Night::Glow().WithAlpha(uint8_t(50 * glow)));
  p.EndLayer();
  for (float dx : {-0.2f, 0.2f})
    p.OutlinedEllipse({S * dx, 0}, {S * 0.22f, S * 0.36f}, Night::Pumpkin().Darker(0.1f), kLine);
  p.OutlinedEllipse({0, 0}, {S * 0.24f, S * 0.38f}, Night::Pumpkin(), kLine);
  p.Ellipse({-S * 0.08f, S * 0.14f}, {S * 0.06f, S * 0.12f}, Palette::White().WithAlpha(70));
  p.EndLayer();
  // The carved face glows.
  Color lit = Night::Glow().Faded(0.7f + 0.3f * glow);
  const Vec2 eyeL[3] = {{-S * 0.2f, S * 0.02f}, {-S * 0.06f, S * 0.02f}, {-S * 0.13f, S * 0.15f}};
  const Vec2 eyeR[3] = {{S * 0.06f, S * 0.02f}, {S * 0.2f, S * 0.02f}, {S * 0.13f, S * 0.15f}};
  p.Polygon(eyeL, lit);
  p.Polygon(eyeR, lit);
  const Vec2 mouth[6] = {{-S * 0.22f, -S * 0.08f}, {-S * 0.1f, -S * 0.13f}, {0, -S * 0.09f},
                         {S * 0.1f, -S * 0.13f},   {S * 0.22f, -S * 0.08f}, {0, -S * 0.22f}};
  p.Polygon(mouth, lit);
  p.OutlinedRoundedRect({0, S * 0.38f}, {S * 0.08f, S * 0.14f}, S * 0.03f, Night::Leaf().Darker(0.3f), kLine * 0.7f);
}

// ---- stickmen ----

// A stickman seen from above, facing +y: a round head in the seat colour, a stick body, arms and
// legs that swing while it runs, a scared face towards the front.
void StickmanShape(Painter& p, float S, Color seat, float phase, float bob) {
  const float limb = S * 0.07f;
  const float line = S * 0.04f;
  const Color ink = Palette::Outline();
  DiscShadow(p, {0, -S * 0.04f}, S * 0.26f, ShadowDir(p, S * 0.08f), S * 0.1f);
  // Legs behind, arms to the sides: each a dark stroke under a seat-coloured one.
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    Vec2 hip{side * S * 0.07f, -S * 0.08f};
    Vec2 foot = hip + Vec2{side * S * 0.06f, -S * 0.2f + side * phase * S * 0.14f};
    p.Line(hip, foot, limb + S * 0.04f, ink);
    p.Line(hip, foot, limb, seat.Darker(0.2f));
    Vec2 shoulder{side * S * 0.1f, S * 0.04f};
    Vec2 hand = shoulder + Vec2{side * S * 0.2f, -side * phase * S * 0.16f + S * 0.05f};
    p.Line(shoulder, hand, limb + S * 0.04f, ink);
    p.Line(shoulder, hand, limb, seat.Darker(0.2f));
    OutlinedDisc(p, hand, S * 0.05f, Palette::White(), line * 0.6f);
  }
  p.Line({0, -S * 0.1f}, {0, S * 0.08f}, limb + S * 0.04f, ink);
  p.Line({0, -S * 0.1f}, {0, S * 0.08f}, limb, seat.Darker(0.2f));
  Vec2 head{0, S * 0.12f + bob};
  OutlinedDisc(p, head, S * 0.16f, seat, line);
  Disc(p, head + Vec2{-S * 0.05f, S * 0.05f}, S * 0.05f, Palette::White().WithAlpha(90));
  // Wide eyes and an open mouth towards the front.
  for (float side : {-1.0f, 1.0f}) {
    OutlinedDisc(p, head + Vec2{side * S * 0.06f, S * 0.07f}, S * 0.045f, Palette::White(), line * 0.4f);
    Disc(p, head + Vec2{side * S * 0.06f, S * 0.085f}, S * 0.02f, ink);
  }
  Disc(p, head + Vec2{0, S * 0.0f}, {S * 0.03f, S * 0.025f}, ink);
}

void Stickman(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  Color seat = TintOr(a, SeatColors::Red());
  bool running = a.clip == "PlayerMoveAnimation";
  float phase = running ? std::sin(a.clipTime * 16) : 0.15f * std::sin(a.time * 5);
  float bob = running ? S * 0.015f * std::fabs(std::sin(a.clipTime * 16)) : S * 0.008f * std::sin(a.time * 4);
  // Variant 1 faces +x, for bodies that head along their right side.
  p.Push(Affine2::Rotate(a.variant == 1 ? -kPi * 0.5f : 0));
  StickmanShape(p, S, seat, phase, bob);
  p.Pop();
}

// Where a stickman was caught: a little grave in its colour pops out of the ground, a puff round it.
void Dead(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  Color seat = TintOr(a, SeatColors::Red());
  float t = a.clipTime > 0 ? a.clipTime : a.time;
  float pop = t < 0.35f ? EaseOutBack(t / 0.35f) : 1;
  for (int k = 0; k < 6; ++k) {
    float u = Clamp01(t / 0.8f);
    float ang = float(k) * kPi / 3 + 0.3f;
    p.Circle(Vec2{std::cos(ang), std::sin(ang)} * (S * (0.2f + 0.35f * u)), S * 0.1f * (1 - u),
             Palette::White().Faded(0.7f * (1 - u)));
  }
  p.Ellipse({0, -S * 0.18f}, {S * 0.32f, S * 0.12f}, Night::Fence().WithAlpha(120));
  p.Push(Affine2::Translate(0, -S * 0.18f) * Affine2::Scale(1, pop) * Affine2::Translate(0, S * 0.18f));
  p.OutlinedRoundedRect({0, S * 0.05f}, {S * 0.42f, S * 0.5f}, S * 0.2f, Night::Stone(), kLine);
  p.Circle({0, S * 0.1f}, S * 0.1f, seat);
  p.Line({-S * 0.08f, -S * 0.08f}, {S * 0.08f, -S * 0.08f}, S * 0.04f, Night::Stone().Darker(0.3f));
  p.Pop();
}

// ---- ghosts ----

// A sheet ghost seen from above, floating towards +y: a round head in front, the sheet trailing
// behind with a wavy hem, in the seat colour (white for nobody's), big eyes.
void GhostShape(Painter& p, float S, Color tint, float t, float lean) {
  const float R = S * 0.3f;
  const float line = S * 0.035f;
  DiscShadow(p, {0, -S * 0.08f}, R * 0.9f, ShadowDir(p, S * 0.2f), S * 0.18f);
  std::vector<Vec2> body;
  for (int k = 0; k <= 16; ++k) {
    float ang = kPi * float(k) / 16;
    body.push_back({std::cos(ang) * R, std::sin(ang) * R + R * 0.1f});
  }
  for (int k = 0; k <= 10; ++k) {
    float x = -R + 2 * R * float(k) / 10;
    float wave = std::sin(float(k) * kPi * 0.5f + t * 7) * R * 0.16f;
    body.push_back({x + lean * R * 0.2f, -R * 1.05f + wave});
  }
  Color sheet = Color::Lerp(Night::Sheet(), tint, tint.a ? 0.7f : 0);
  p.OutlinedPolygon(body, sheet.WithAlpha(235), line);
  Disc(p, {-R * 0.35f, R * 0.45f}, {R * 0.25f, R * 0.14f}, Palette::White().WithAlpha(120), 0.4f);
  // Eyes and a hooting mouth.
  for (float side : {-1.0f, 1.0f}) {
    Disc(p, {side * R * 0.35f, R * 0.2f}, {R * 0.15f, R * 0.22f}, Palette::Outline());
    Disc(p, {side * R * 0.3f, R * 0.3f}, R * 0.05f, Palette::White());
  }
  Disc(p, {0, -R * 0.25f}, {R * 0.12f, R * 0.16f + R * 0.04f * std::sin(t * 5)}, Palette::Outline());
  // Little arms reaching forward.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 arm[3] = {{side * R * 0.85f, -R * 0.1f},
                         {side * R * 1.2f, R * 0.35f + R * 0.1f * std::sin(t * 6 + side)},
                         {side * R * 0.8f, R * 0.25f}};
    p.OutlinedPolygon(arm, sheet.WithAlpha(235), line * 0.8f);
  }
}

void Ghost(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  float t = a.time + a.value;
  // Variant 1 faces +x, for bodies that head along their right side.
  p.Push(Affine2::Rotate(a.variant == 1 ? -kPi * 0.5f : 0) * Affine2::Translate(0, std::sin(t * 2.5f) * S * 0.03f));
  GhostShape(p, S, a.tint, t, std::sin(t * 3));
  p.Pop();
}

// ---- the card ----

void Card(Painter& p, const ArtParams& a) {
  Vec2 w = Abs(a.size);
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Night::Sky().Lighter(0.15f), Night::Sky().Darker(0.2f));
  for (int i = 0; i < 10; ++i) {
    float tw = 0.5f + 0.5f * std::sin(t * 3 + float(i) * 1.7f);
    p.Star({Range(i, 1, -0.46f, 0.46f) * w.x, Range(i, 2, 0.1f, 0.45f) * w.y}, 2 + 3 * tw, 1, 4,
           Palette::White().WithAlpha(uint8_t(110 + 120 * tw)));
  }
  Vec2 moon{w.x * 0.33f, w.y * 0.22f};
  p.RadialGradientCircle(moon, 40, Night::Moon().WithAlpha(90), Night::Moon().WithAlpha(0));
  p.OutlinedCircle(moon, 20, Night::Moon(), 2.5f);
  p.RoundedRect({0, -w.y * 0.5f + 18}, {w.x - 4, 34}, 12, Night::Yard());
  Grave(p, {-w.x * 0.36f, -w.y * 0.5f + 36}, 30, -0.1f);
  Grave(p, {w.x * 0.38f, -w.y * 0.5f + 38}, 24, 0.12f);
  // A ghost swooping after two stickmen that run for it, all inside the window.
  float sway = std::sin(t * 1.3f);
  for (int i = 0; i < 2; ++i) {
    Vec2 c{w.x * (0.12f + 0.2f * float(i)) + sway * 8,
           -w.y * 0.12f + float(i) * w.y * 0.14f + std::sin(t * 5 + float(i)) * 3};
    p.Push(Affine2::Translate(c) * Affine2::Rotate(-kPi * 0.5f + std::sin(t * 3 + float(i)) * 0.2f));
    StickmanShape(p, w.y * 0.42f, SeatColors::Of(i + 1), std::sin(t * 16 + float(i)), 0);
    p.Pop();
  }
  p.Push(Affine2::Translate(-w.x * 0.2f + sway * 14, std::sin(t * 2.5f) * 5) *
         Affine2::Rotate(-kPi * 0.5f + sway * 0.15f));
  GhostShape(p, w.y * 0.75f, SeatColors::Red(), t, std::sin(t * 3));
  p.Pop();
}

}  // namespace

void RegisterGhostArt(Module& m) {
  m.Art("Backdrop", Backdrop);
  m.Art("Arena", Arena);
  m.Art("Ground", Ground);
  m.Art("Pumpkin", Pumpkin);
  m.Art("Stickman", Stickman);
  m.Art("Dead", Dead);
  m.Art("Ghost", Ghost);
  m.Art("Card", Card);
}

}  // namespace pg::art
