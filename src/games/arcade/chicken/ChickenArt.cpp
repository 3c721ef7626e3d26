// The chicken crossing pieces: the farm's meadow, pen, crops, trees and hay, the chickens (pecking
// and carried), the seats' coops, the feather puff and the hop into the coop, the score badge and the
// menu card. Registered as "Chicken.<name>".
#include "ChickenArt.h"

#include "StreetArt.h"
#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace Farm {
constexpr Color Grass() { return Color::Rgb(0x6CC24A); }
constexpr Color GrassDark() { return Color::Rgb(0x4FA23A); }
constexpr Color Straw() { return Color::Rgb(0xE8C25A); }
constexpr Color Dirt() { return Color::Rgb(0xC99B5B); }
constexpr Color Wood() { return Color::Rgb(0xA8643C); }
constexpr Color WoodDark() { return Color::Rgb(0x7A4526); }
constexpr Color Comb() { return Color::Rgb(0xE8323C); }
constexpr Color Beak() { return Color::Rgb(0xFFB020); }
constexpr Color Feather() { return Color::Rgb(0xFFFDF6); }
constexpr Color FeatherShade() { return Color::Rgb(0xE6DCC8); }
}  // namespace Farm

constexpr float kLine = 0.04f;

// A stable number per placement on screen, so pieces of one kind do not move in step.
float PlaceHash(Painter& p) {
  Vec2 o = p.Transform().Apply({0, 0});
  return Hash(int(std::floor(o.x / 7)) * 7919 + int(std::floor(o.y / 7)) * 104729, 3);
}

// ---- ground ----

// `split`: the grass and its stripes are a layer of their own under the tufts and flowers. At the
// bottom of a window's frame, that bottom layer is what the window draws again whenever something
// leaves or joins its kept frame; the tufts are copied in from their own texture then.
void MeadowPart(Painter& p, const ArtParams& a, bool split) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  p.GradientRect({0, 0}, s, Farm::Grass().Lighter(0.08f), Farm::Grass());
  // Mown stripes, tufts and a few flowers.
  for (float x = -s.x * 0.5f; x < s.x * 0.5f; x += 1.6f)
    p.Rect({x + 0.4f, 0}, {0.8f, s.y}, Farm::GrassDark().WithAlpha(28));
  if (split) p.EndLayer();
  int n = int(s.x * s.y * 0.9f);
  for (int i = 0; i < n; ++i) {
    Vec2 c{Range(i, 1, -0.5f, 0.5f) * s.x, Range(i, 2, -0.5f, 0.5f) * s.y};
    if (Hash(i, 3) < 0.8f) {
      for (int b = -1; b <= 1; ++b)
        lean::Line(p, c, c + Vec2{0.05f * float(b), 0.09f + 0.03f * float(b != 0 ? 0 : 1)}, 0.022f, Farm::GrassDark());
    } else {
      Color petal = Hash(i, 4) < 0.5f ? Palette::White() : Color::Rgb(0xFFE45C);
      for (int k = 0; k < 5; ++k) {
        float ang = 2 * kPi * float(k) / 5;
        lean::Circle(p, c + Vec2{std::cos(ang), std::sin(ang)} * 0.04f, 0.03f, petal);
      }
      lean::Circle(p, c, 0.025f, Palette::Gold());
    }
  }
}

void Meadow(Painter& p, const ArtParams& a) { MeadowPart(p, a, true); }

void Pen(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  lean::RoundedRect(p, {0, 0}, s + Vec2{0.12f, 0.12f}, 0.3f, Farm::Dirt().Darker(0.25f));
  p.GradientRoundedRect({0, 0}, s, 0.25f, Farm::Dirt().Lighter(0.15f), Farm::Dirt());
  int n = int(s.x * s.y * 6);
  for (int i = 0; i < n; ++i) {
    Vec2 c{Range(i, 1, -0.47f, 0.47f) * s.x, Range(i, 2, -0.48f, 0.48f) * s.y};
    if (Hash(i, 3) < 0.55f) {
      float ang = Range(i, 4, 0, kPi), len = Range(i, 5, 0.08f, 0.18f);
      Vec2 d{std::cos(ang) * len, std::sin(ang) * len};
      lean::Line(p, c - d, c + d, 0.025f, Farm::Straw().Lighter(Hash(i, 6) * 0.3f));
    } else {
      lean::Circle(p, c, 0.025f, Farm::Dirt().Darker(0.3f).WithAlpha(150));  // grain
    }
  }
}

void Crops(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const bool wheat = a.variant == 0;
  p.Rect({0, 0}, s, Color::Rgb(0x8A5A36));
  for (float x = -s.x * 0.5f + 0.3f; x < s.x * 0.5f - 0.1f; x += 0.6f) {
    p.Rect({x, 0}, {0.42f, s.y}, Color::Rgb(0x7A4E2E));
    for (float y = -s.y * 0.5f + 0.2f; y < s.y * 0.5f; y += 0.35f) {
      int id = int((x + 20) * 31) * 977 + int((y + 20) * 17);
      if (wheat) {
        lean::Ellipse(p, {x, y}, {0.16f, 0.2f}, Farm::Straw().Darker(Hash(id, 1) * 0.15f));
        lean::Line(p, {x, y - 0.15f}, {x, y + 0.18f}, 0.02f, Farm::Straw().Darker(0.35f));
      } else {
        lean::Circle(p, {x, y}, 0.15f, Color::Rgb(0x5BAF3C).Darker(Hash(id, 1) * 0.2f));
        lean::Circle(p, {x - 0.04f, y + 0.04f}, 0.07f, Color::Rgb(0x9AE07A));
      }
    }
  }
}

void Tree(Painter& p, const ArtParams& a) {
  float r = MinSide(a) * 0.5f;
  if (r <= 0) return;
  p.CircleShadow({0, 0}, r, p.ScreenDir({0.45f, -0.6f}) * (r * 0.35f), r * 0.5f);
  const Color leaf = Color::Rgb(0x3E9E3A);
  p.OutlinedCircle({0, 0}, r, leaf, r * 0.06f, leaf.Darker(0.45f));
  for (int i = 0; i < 6; ++i) {
    float ang = 2 * kPi * float(i) / 6 + 0.4f;
    p.Circle(Vec2{std::cos(ang), std::sin(ang)} * (r * 0.5f), r * 0.42f, leaf.Lighter(0.08f));
  }
  p.Circle(p.ScreenDir({-0.3f, 0.3f}) * r, r * 0.45f, leaf.Lighter(0.25f));
  p.Circle(p.ScreenDir({-0.4f, 0.42f}) * r, r * 0.16f, Palette::White().WithAlpha(60));
}

void HayBale(Painter& p, const ArtParams& a) {
  float r = MinSide(a) * 0.5f;
  if (r <= 0) return;
  p.CircleShadow({0, 0}, r, p.ScreenDir({0.4f, -0.6f}) * (r * 0.25f), r * 0.4f);
  p.OutlinedCircle({0, 0}, r, Farm::Straw(), r * 0.08f, Farm::Straw().Darker(0.5f));
  for (int k = 1; k <= 3; ++k) p.Ring({0, 0}, r * 0.25f * float(k) - 0.01f, r * 0.25f * float(k) + 0.01f, Farm::Straw().Darker(0.25f));
  p.Circle(p.ScreenDir({-0.3f, 0.3f}) * r, r * 0.3f, Palette::White().WithAlpha(50));
}

// ---- chickens ----

// A chicken seen from the side, facing +x, one unit tall. `peck` in [0, 1] lowers the head,
// `flap` in [-1, 1] lifts the wing, `kick` swings the legs.
void ChickenFigure(Painter& p, float peck, float flap, float kick, bool blink) {
  const float line = 0.05f;
  // Legs: a pixel or two thick, so square ends show the same as round ones.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 hip{0.06f * side, -0.22f};
    Vec2 foot = hip + Vec2{0.04f * side + kick * 0.12f * side, -0.24f};
    lean::Blade(p, hip, foot, 0.05f, Farm::Beak().Darker(0.2f));
    lean::Line(p, foot, foot + Vec2{0.1f, 0}, 0.04f, Farm::Beak().Darker(0.2f));
  }
  // Tail feathers.
  const Vec2 tail[4] = {{-0.3f, 0.02f}, {-0.5f, 0.32f}, {-0.38f, 0.34f}, {-0.2f, 0.12f}};
  OutlinedConvex(p, tail, Farm::Feather(), line);
  // Body.
  lean::OutlinedDisc(p, {-0.02f, -0.04f}, {0.36f, 0.26f}, Farm::Feather(), line);
  lean::Disc(p, {-0.05f, -0.14f}, {0.28f, 0.1f}, Farm::FeatherShade());
  // Wing.
  p.Push(Affine2::Translate(-0.02f, 0.02f) * Affine2::Rotate(0.25f + flap * 0.7f));
  const Vec2 wing[4] = {{0.12f, 0.02f}, {-0.24f, 0.08f}, {-0.26f, -0.06f}, {0.08f, -0.12f}};
  OutlinedConvex(p, wing, Farm::FeatherShade(), line * 0.8f);
  p.Pop();
  // Head with comb, beak and wattle, dipping to peck.
  Vec2 head = Vec2{0.26f, 0.26f} + Vec2{0.1f, -0.34f} * peck;
  lean::OutlinedLine(p, {0.15f, 0.05f}, head, 0.2f, Farm::Feather(), line);
  for (int k = 0; k < 3; ++k) lean::OutlinedDisc(p, head + Vec2{-0.05f + 0.05f * float(k), 0.15f}, {0.055f, 0.055f}, Farm::Comb(), line * 0.7f);
  lean::OutlinedDisc(p, head, 0.15f, Farm::Feather(), line);
  const Vec2 beak[3] = {head + Vec2{0.12f, 0.04f}, head + Vec2{0.26f, -0.01f}, head + Vec2{0.12f, -0.06f}};
  OutlinedConvex(p, beak, Farm::Beak(), line * 0.7f);
  lean::OutlinedDisc(p, head + Vec2{0.09f, -0.12f}, {0.035f, 0.06f}, Farm::Comb(), line * 0.6f);
  if (blink)
    lean::Line(p, head + Vec2{0.02f, 0.03f}, head + Vec2{0.08f, 0.03f}, 0.025f, Palette::Outline());
  else
    lean::Disc(p, head + Vec2{0.05f, 0.03f}, 0.032f, Palette::Outline());
}

void Chicken(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) > 0 ? MinSide(a) : 0.5f;
  const float ph = PlaceHash(p);
  // Pecks, flaps and blinks step ten times a second, each chicken on a beat of its own (as the
  // coop's do): a window keeps a chicken in a texture between its steps instead of drawing it
  // every frame.
  const float t = std::floor((a.time + ph * 17) * 10.0f) / 10.0f;
  // Pecks in bursts, looks about, now and then flaps.
  float cycle = std::fmod(t * 0.45f, 1.0f);
  float peck = cycle < 0.3f ? std::max(0.0f, std::sin(cycle / 0.3f * kPi * 3)) : 0;
  float flap = cycle > 0.8f && ph < 0.5f ? std::sin(cycle * 60) * 0.6f : 0;
  float hop = cycle > 0.8f && ph < 0.5f ? std::fabs(std::sin(cycle * 30)) * 0.06f : 0;
  bool blink = std::fmod(t * 0.7f, 1.0f) < 0.06f;
  p.Push(Affine2::Scale(k));
  lean::Disc(p, {0, -0.46f}, {0.36f, 0.1f}, Palette::Shadow());
  p.Push(Affine2::Translate(0, hop) * Affine2::Scale(ph < 0.5f ? -1.0f : 1.0f, 1.0f));
  ChickenFigure(p, peck, flap, 0, blink);
  p.Pop();
  p.Pop();
}

// Held out in front of a walker: flapping and kicking to get away.
void CarriedChicken(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) > 0 ? MinSide(a) : 0.5f;
  const float t = a.time;
  p.Push(Affine2::Scale(k) * Affine2::Rotate(0.12f * std::sin(t * 11)));
  ChickenFigure(p, 0, std::sin(t * 26), std::sin(t * 17), false);
  if (std::fmod(t * 1.3f, 1.0f) < 0.1f) {
    float u = std::fmod(t * 1.3f, 1.0f) / 0.1f;
    p.Push(Affine2::Translate(-0.2f - 0.3f * u, -0.1f - 0.2f * u) * Affine2::Rotate(u * 2));
    p.SetOpacity(1 - u);
    lean::OutlinedEllipse(p, {0, 0}, {0.1f, 0.04f}, Farm::Feather(), 0.02f);
    p.Pop();
  }
  p.Pop();
}

// ---- homes ----

// A seat's coop, seen from the front: roof in the seat colour, the chickens brought in (`value`)
// lined up on the perch in front.
void Coop(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color seat = TintOr(a, Palette::Grey());
  const float W = s.x, H = s.y, line = std::max(kLine, W * 0.02f);
  p.RoundedRectShadow({0, 0}, s * 0.92f, W * 0.08f, p.ScreenDir({0.1f, -0.12f}) * W, W * 0.12f);
  // The yard in front, fenced in the seat colour.
  p.OutlinedRoundedRect({0, -H * 0.2f}, {W * 0.96f, H * 0.56f}, W * 0.06f, Farm::Dirt().Lighter(0.1f), line,
                        seat.Darker(0.35f));
  for (int i = 0; i < 9; ++i) {
    float x = -W * 0.44f + W * 0.11f * float(i);
    p.OutlinedRoundedRect({x, -H * 0.46f}, {W * 0.04f, H * 0.12f}, W * 0.01f, Palette::Cream(), line * 0.6f);
  }
  p.Rect({0, -H * 0.46f}, {W * 0.9f, H * 0.035f}, seat);
  // The house: plank walls, the seat's roof, a round window and the door.
  Vec2 hc{0, H * 0.18f};
  Vec2 hs{W * 0.62f, H * 0.42f};
  p.OutlinedRoundedRect(hc, hs, W * 0.03f, Farm::Wood(), line);
  for (int k = 1; k < 4; ++k)
    p.Line(hc + Vec2{-hs.x * 0.48f, -hs.y * 0.5f + hs.y * 0.25f * float(k)},
           hc + Vec2{hs.x * 0.48f, -hs.y * 0.5f + hs.y * 0.25f * float(k)}, line * 0.5f, Farm::WoodDark());
  const Vec2 roof[3] = {hc + Vec2{-hs.x * 0.62f, hs.y * 0.4f}, hc + Vec2{0, hs.y * 1.05f}, hc + Vec2{hs.x * 0.62f, hs.y * 0.4f}};
  p.OutlinedPolygon(roof, seat, line);
  for (int k = 1; k < 3; ++k) {
    float u = float(k) / 3;
    p.Line(Vec2{roof[0].x + (roof[1].x - roof[0].x) * u, roof[0].y + (roof[1].y - roof[0].y) * u},
           Vec2{roof[2].x + (roof[1].x - roof[2].x) * u, roof[2].y + (roof[1].y - roof[2].y) * u}, line * 0.5f,
           seat.Darker(0.25f));
  }
  p.OutlinedCircle(hc + Vec2{0, hs.y * 0.62f}, W * 0.05f, Palette::Cream(), line * 0.7f);
  p.OutlinedRoundedRect(hc + Vec2{0, -hs.y * 0.18f}, {hs.x * 0.34f, hs.y * 0.62f}, W * 0.06f, Color::Rgb(0x3B2A22), line);
  p.Ellipse(hc + Vec2{0, -hs.y * 0.4f}, {hs.x * 0.14f, hs.y * 0.08f}, Farm::Straw());
  // The ramp down into the yard.
  const Vec2 ramp[4] = {hc + Vec2{-hs.x * 0.12f, -hs.y * 0.5f}, hc + Vec2{hs.x * 0.12f, -hs.y * 0.5f},
                        hc + Vec2{hs.x * 0.16f, -hs.y * 0.95f}, hc + Vec2{-hs.x * 0.16f, -hs.y * 0.95f}};
  p.OutlinedPolygon(ramp, Farm::Wood().Lighter(0.15f), line * 0.7f);
  // The chickens brought in: one per point, six on show, a tally for the rest (clear of them).
  int n = std::max(0, int(a.value + 0.5f));
  int shown = std::min(n, 6);
  if (n > 6) {
    Vec2 b{W * 0.38f, H * 0.4f};
    p.OutlinedCircle(b, H * 0.12f, Palette::Gold(), line);
    p.Text(std::to_string(n), b, H * 0.14f, Caption(Palette::White(), Palette::Outline(), H * 0.02f));
  }
  // The coop stays still while the chickens on show peck: they are a layer of their own, and
  // their slow pecks step ten times a second, so a window keeps them in a texture in between.
  if (shown > 0) p.EndLayer();
  const float slow = std::floor(a.time * 10.0f) / 10.0f;
  for (int i = 0; i < shown; ++i) {
    float x = (i % 2 ? 1.0f : -1.0f) * (W * 0.14f + W * 0.1f * float(i / 2));
    float y = -H * 0.28f + float(i / 2 % 2) * H * 0.04f;
    p.Push(Affine2::Translate(x, y) * Affine2::Scale(H * 0.2f * (x < 0 ? 1.0f : -1.0f), H * 0.2f));
    float ph = float(i) * 1.7f;
    ChickenFigure(p, std::max(0.0f, std::sin(slow * 2 + ph)) * 0.6f, 0, 0, false);
    p.Pop();
  }
}

// ---- effects ----

// Feathers fly off where a chicken was grabbed or knocked away.
void Feathers(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) > 0 ? MinSide(a) : 1.0f;
  const float t = Clamp01(a.clipTime / 0.9f);
  if (t >= 1) return;
  p.Push(Affine2::Scale(k));
  float puff = EaseOutCubic(t / 0.4f);
  lean::Circle(p, {0, 0}, 0.15f + 0.25f * puff, Farm::Feather().Faded(0.7f * (1 - puff)));
  for (int i = 0; i < 9; ++i) {
    float ang = 2 * kPi * (float(i) + Range(i, 1, -0.3f, 0.3f)) / 9;
    float d = 0.1f + Range(i, 2, 0.3f, 0.55f) * EaseOutCubic(t);
    Vec2 c = Vec2{std::cos(ang), std::sin(ang)} * d + Vec2{std::sin(t * 9 + float(i)) * 0.04f, -0.2f * t * t};
    p.Push(Affine2::Translate(c) * Affine2::Rotate(ang + std::sin(t * 8 + float(i)) * 0.8f));
    p.SetOpacity(1 - SmoothStep(0.6f, 1.0f, t));
    lean::OutlinedEllipse(p, {0, 0}, {0.09f, 0.035f}, i % 3 ? Farm::Feather() : Farm::FeatherShade(), 0.015f);
    lean::Line(p, {-0.08f, 0}, {0.08f, 0}, 0.01f, Farm::FeatherShade().Darker(0.2f));
    p.Pop();
  }
  p.Pop();
}

// A chicken hops into the coop and a "+1" rises.
void HomePop(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) > 0 ? MinSide(a) : 1.0f;
  const float t = Clamp01(a.clipTime / 1.0f);
  if (t >= 1) return;
  p.Push(Affine2::Scale(k));
  float hop = Clamp01(t / 0.5f);
  if (hop < 1) {
    Vec2 c{-0.3f + 0.3f * hop, -0.2f + 0.5f * std::sin(hop * kPi)};
    p.Push(Affine2::Translate(c) * Affine2::Scale(0.35f * (1 - 0.5f * hop)));
    ChickenFigure(p, 0, std::sin(t * 40), 0.5f, false);
    p.Pop();
  }
  float rise = EaseOutCubic(t);
  p.SetOpacity(1 - SmoothStep(0.7f, 1.0f, t));
  float pop = EaseOutBack(t / 0.3f);
  p.Text("+1", {0.1f, 0.2f + 0.5f * rise}, 0.42f * pop, Caption(Palette::Gold(), Palette::Outline(), 0.06f));
  for (int i = 0; i < 5; ++i) {
    float ang = float(i) * 2 * kPi / 5 + 0.3f;
    p.Star(Vec2{0.1f, 0.25f} + Vec2{std::cos(ang), std::sin(ang)} * (0.2f + 0.35f * rise), 0.07f * (1 - t), 0.025f, 4,
           Palette::White());
  }
  p.Pop();
}

// ---- interface ----

void ChickenHead(Painter& p, Vec2 c, float r) {
  p.Push(Affine2::Translate(c) * Affine2::Scale(r * 2.2f) * Affine2::Translate(-0.26f, -0.26f));
  for (int k = 0; k < 3; ++k) p.OutlinedCircle({0.21f + 0.05f * float(k), 0.41f}, 0.055f, Farm::Comb(), 0.035f);
  p.OutlinedCircle({0.26f, 0.26f}, 0.15f, Farm::Feather(), 0.04f);
  const Vec2 beak[3] = {{0.38f, 0.3f}, {0.52f, 0.25f}, {0.38f, 0.2f}};
  p.OutlinedPolygon(beak, Farm::Beak(), 0.03f);
  p.Circle({0.31f, 0.29f}, 0.03f, Palette::Outline());
  p.Pop();
}

void MoneyBagIcon(Painter& p, Vec2 c, float r) {
  const Color bag = Color::Rgb(0x8FB35A);
  p.OutlinedCircle(c + Vec2{0, -r * 0.15f}, r * 0.75f, bag, r * 0.1f);
  const Vec2 neck[4] = {c + Vec2{-r * 0.25f, r * 0.5f}, c + Vec2{r * 0.25f, r * 0.5f}, c + Vec2{r * 0.45f, r * 0.9f},
                        c + Vec2{-r * 0.45f, r * 0.9f}};
  p.OutlinedPolygon(neck, bag, r * 0.09f);
  p.Line(c + Vec2{-r * 0.3f, r * 0.52f}, c + Vec2{r * 0.3f, r * 0.52f}, r * 0.1f, Color::Rgb(0x6B4A2E));
  p.Text("$", c + Vec2{0, -r * 0.17f}, r * 0.9f, Caption(Color::Rgb(0xFFF3B0), Color::Rgb(0x4E6B2A), r * 0.08f));
}

// The score plate in a seat's corner (canvas units): the seat's colour, the game's icon at the left
// (variant 0 a chicken, 1 a money bag); the score is a label drawn over it. `value`: seconds since
// the score went up, for a flash and a pop of stars (0 at rest shows nothing: start it above 1).
void Badge(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float h = std::min(s.x, s.y);
  if (h <= 0) return;
  const Color fill = TintOr(a, Palette::Grey());
  const float line = eng::art::SeatPlate(p, s, fill);
  Vec2 icon{-s.x * 0.5f + h * 0.5f, 0};
  const float since = a.value, flash = since < 0.5f ? 1 - since / 0.5f : 0;
  const float pop = since < 0.35f ? 1 + 0.25f * std::sin(since / 0.35f * kPi) : 1;
  if (flash > 0) p.RoundedRect({0, 0}, s - Vec2{line, line}, h * 0.5f - line * 0.5f, Palette::White().Faded(0.55f * flash));
  p.OutlinedCircle(icon, h * 0.36f * pop, Palette::Cream(), line);
  if (a.variant == 1)
    MoneyBagIcon(p, icon, h * 0.26f * pop);
  else
    ChickenHead(p, icon, h * 0.25f * pop);
  for (int i = 0; i < 6 && flash > 0; ++i) {
    float ang = float(i) * kPi / 3 + 0.3f;
    p.Star(icon + Vec2{std::cos(ang), std::sin(ang)} * (h * (0.45f + 0.35f * (1 - flash))), h * 0.12f * flash, h * 0.04f,
           4, Palette::Gold());
  }
}

// The menu card's window (pixels, y up): a walker carries a chicken across the road between cars.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (w.x <= 0 || w.y <= 0) return;
  const float t = a.time, px = w.y / 3.2f;  // the window shows 3.2 world units top to bottom
  const Vec2 W = w / px;
  p.Push(Affine2::Scale(px));
  ArtParams ground;
  ground.size = W;
  MeadowPart(p, ground, false);
  // The chickens on the far side of the road, a walker fetching them.
  const float road = 1.9f, mid = -0.1f;
  p.Push(Affine2::Translate(0, mid) * Affine2::Rotate(kPi * 0.5f));
  DrawStreet(p, {road, W.x + 0.2f}, 2, false);
  p.Pop();
  for (int l = 0; l < 2; ++l) {
    // Cars cross and fade at the window's edges: nothing is drawn outside it.
    float u = std::fmod(t * (l ? 0.28f : 0.36f) + float(l) * 0.5f, 1.0f);
    float x = (l ? 0.5f - u : u - 0.5f) * (W.x - 1.7f);
    p.Push(Affine2::Translate(x, mid + (l ? 0.47f : -0.47f)) * Affine2::Rotate(l ? kPi * 0.5f : -kPi * 0.5f));
    p.SetOpacity(std::min(1.0f, std::min(u, 1 - u) * 8));
    DrawCar(p, {0.78f, l ? 1.25f : 1.5f}, l ? 7 : 0, l ? Color{0, 0, 0, 0} : Color::Rgb(0x3E7CC4), t);
    p.Pop();
  }
  for (int i = 0; i < 4; ++i) {
    ArtParams c;
    c.size = {0.55f, 0.55f};
    c.time = t + float(i) * 0.7f;
    p.Push(Affine2::Translate(W.x * 0.5f - 0.5f - 0.62f * float(i), W.y * 0.5f - 0.35f - 0.12f * float(i % 2)));
    Chicken(p, c);
    p.Pop();
  }
  // The walker crosses with a chicken, and back for the next.
  const float u = std::fmod(t * 0.35f, 1.0f);
  const bool back = u > 0.5f;
  float y = back ? 1.2f - (u - 0.5f) * 2 * 2.5f : -1.3f + u * 2 * 2.5f;
  p.Push(Affine2::Translate(-0.3f, y) * Affine2::Rotate(back ? kPi : 0));
  DrawWalker(p, 1.0f, SeatColors::Red(), back ? 1 : 0, true, t);
  if (back) {
    ArtParams c;
    c.size = {0.55f, 0.55f};
    c.time = t;
    p.Push(Affine2::Translate(0, 0.36f));
    CarriedChicken(p, c);
    p.Pop();
  }
  p.Pop();
  p.Pop();
}

}  // namespace

void RegisterChickenArt(Module& m) {
  RegisterStreetArt(m);
  m.Art("Card", Card);
  m.Art("Meadow", Meadow);
  m.Art("Pen", Pen);
  m.Art("Crops", Crops);
  m.Art("Tree", Tree);
  m.Art("HayBale", HayBale);
  m.Art("Chicken", Chicken);
  m.Art("CarriedChicken", CarriedChicken);
  m.Art("Coop", Coop);
  m.Art("Feathers", Feathers);
  m.Art("HomePop", HomePop);
  m.Art("Badge", eng::SeatShapes::OnCorner(Badge));
}

void DrawMoneyBagIcon(Painter& p, Vec2 centre, float radius) { MoneyBagIcon(p, centre, radius); }

}  // namespace pg::art
