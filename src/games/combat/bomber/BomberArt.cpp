// The bomber pieces: the lawn around the courtyard, the stone courtyard, the figures (walking,
// standing and dead), the bombs with their warning squares, the blasts, the rolling hazards, the
// trap plate and the menu card. Registered as "Bomber.<name>".
#include "BomberArt.h"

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

namespace Yard {
constexpr Color Lawn() { return Color::Rgb(0x5DBE8C); }
constexpr Color LawnDark() { return Color::Rgb(0x45A275); }
constexpr Color Hedge() { return Color::Rgb(0x2F8A5E); }
constexpr Color Stone() { return Color::Rgb(0xE9DCC0); }
constexpr Color StoneDark() { return Color::Rgb(0xD6C5A3); }
constexpr Color Grout() { return Color::Rgb(0x9C8A6C); }
constexpr Color Wall() { return Color::Rgb(0x8C7A68); }
constexpr Color WallTop() { return Color::Rgb(0xB7A58E); }
constexpr Color Iron() { return Color::Rgb(0x3A3848); }
constexpr Color Danger() { return Color::Rgb(0xFF4B3A); }
constexpr Color Wood() { return Color::Rgb(0xB8773F); }
}  // namespace Yard

constexpr float kLine = 0.045f;
constexpr float kCell = 1.4f;  // the courtyard's tile, one bomb's square
constexpr int kCols = 8, kRows = 6;

Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
Vec2 ShadowDir(Painter& p, float by) { return p.ScreenDir({0.3f, -1}) * by; }

// A rounded rectangle whose corners get as many segments as their size shows (a pixel-round
// corner is one chamfer); with `outline`, a dark edge of that width straddling it.
void Box(Painter& p, Vec2 c, Vec2 size, float radius, Color fill, float outline = 0) {
  static std::vector<Vec2> pts;
  for (int k = outline > 0 ? 0 : 1; k < 2; ++k) {
    const float grow = k == 0 ? outline : -outline;
    const float r = std::max(radius + grow * 0.5f, 0.0f);
    pts.clear();
    Painter::RoundedRectPoints(c, size + Vec2{grow, grow}, r, std::max(1, lean::CircleSegments(p, r) / 4), &pts);
    p.Polygon(pts, k == 0 ? Palette::Outline() : fill);
  }
}
// A blade of grass a pixel or two wide: square ends, as long as round ones would reach; the
// lawn has thousands, and round ends would cost five times the triangles without showing.

// ---- ground ----

// `split`: the lawn and its stripes are a layer of their own under the rest. At the bottom of a
// window's frame, that bottom layer is what the window draws again whenever something leaves or
// joins its kept frame; the rest is copied in from its own texture then.
void LawnPart(Painter& p, const ArtParams& a, bool split) {
  Vec2 s = Abs(a.size);
  p.GradientRect({0, 0}, s, Yard::Lawn().Lighter(0.06f), Yard::Lawn().Darker(0.05f));
  for (float x = -s.x * 0.5f; x < s.x * 0.5f; x += 1.4f)
    p.Rect({x + 0.35f, 0}, {0.7f, s.y}, Yard::LawnDark().WithAlpha(30));
  if (split) p.EndLayer();
  // Tufts and flowers, kept off the courtyard.
  int n = int(s.x * s.y * 0.8f);
  for (int i = 0; i < n; ++i) {
    Vec2 c{Range(i, 1, -0.5f, 0.5f) * s.x, Range(i, 2, -0.5f, 0.5f) * s.y};
    if (std::fabs(c.x) < 6.3f && std::fabs(c.y) < 4.9f) continue;
    if (Hash(i, 3) < 0.8f) {
      for (int b = -1; b <= 1; ++b) Blade(p, c, c + Vec2{0.05f * float(b), 0.1f}, 0.024f, Yard::LawnDark());
    } else {
      Color petal = SeatColors::Of(i % 4).Lighter(0.3f);
      for (int k = 0; k < 5; ++k) {
        float ang = 2 * kPi * float(k) / 5;
        Disc(p, c + Vec2{std::cos(ang), std::sin(ang)} * 0.05f, 0.04f, petal);
      }
      Disc(p, c, 0.035f, Palette::Gold());
    }
  }
  // Round hedges at the sides, where no control sits.
  const Vec2 bushes[] = {{-7.6f, 0.6f}, {-8.2f, -0.5f}, {7.7f, -0.4f}, {8.3f, 0.7f}, {-7.2f, -1.5f}, {7.3f, 1.6f}};
  for (int i = 0; i < 6; ++i) {
    Vec2 c = bushes[i];
    float r = Range(i, 5, 0.45f, 0.7f);
    p.CircleShadow(c, r, ShadowDir(p, 0.12f), 0.15f);
    p.OutlinedCircle(c, r, Yard::Hedge(), kLine);
    p.Circle(c + Vec2{-r * 0.3f, r * 0.3f}, r * 0.45f, Yard::Hedge().Lighter(0.2f));
    for (int k = 0; k < 3; ++k)
      p.Circle(c + Vec2{Range(i * 3 + k, 6, -0.5f, 0.5f) * r, Range(i * 3 + k, 7, -0.5f, 0.5f) * r}, 0.05f,
               Yard::Danger().Lighter(0.2f));
  }
}

void Backdrop(Painter& p, const ArtParams& a) { LawnPart(p, a, false); }

void Arena(Painter& p, const ArtParams& a) {
  Vec2 s = Abs(a.size);
  Vec2 grid{kCols * kCell, kRows * kCell};
  p.RoundedRectShadow({0, 0}, s, 0.3f, ShadowDir(p, 0.25f), 0.35f);
  // The low wall round the courtyard.
  p.OutlinedRoundedRect({0, 0}, s, 0.3f, Yard::Wall(), kLine * 1.4f);
  p.RoundedRect({0, 0.04f}, s - Vec2{0.12f, 0.12f}, 0.24f, Yard::WallTop());
  for (int side = 0; side < 2; ++side)
    for (float x = -s.x * 0.5f + 0.35f; x < s.x * 0.5f - 0.2f; x += 0.7f) {
      float y = (side ? 1 : -1) * (s.y * 0.5f - (s.y - grid.y) * 0.25f);
      p.RoundedRect({x, y}, {0.6f, (s.y - grid.y) * 0.38f}, 0.05f, Yard::WallTop().Lighter(0.12f));
    }
  p.Rect({0, 0}, grid + Vec2{0.08f, 0.08f}, Yard::Grout());
  // Flagstones, each bomb's square, in two shades.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      Vec2 m{(float(c) + 0.5f) * kCell - grid.x * 0.5f, (float(r) + 0.5f) * kCell - grid.y * 0.5f};
      int id = r * kCols + c;
      Color base = (r + c) % 2 ? Yard::Stone() : Yard::StoneDark();
      p.RoundedRect(m, {kCell - 0.07f, kCell - 0.07f}, 0.1f, base.Darker(0.12f));
      p.RoundedRect(m + Vec2{0, 0.02f}, {kCell - 0.1f, kCell - 0.12f}, 0.09f, base);
      p.RoundedRect(m + Vec2{-0.2f, kCell * 0.32f}, {kCell * 0.45f, 0.06f}, 0.03f, Palette::White().WithAlpha(70));
      // A crack or pebble here and there.
      if (Hash(id, 9) < 0.3f) {
        Vec2 q = m + Vec2{Range(id, 10, -0.4f, 0.4f), Range(id, 11, -0.4f, 0.3f)};
        const Vec2 crack[3] = {q, q + Vec2{0.14f, 0.08f}, q + Vec2{0.22f, -0.05f}};
        p.Polyline(crack, 0.025f, base.Darker(0.3f));
      }
    }
}

// The lawn with the courtyard on it, in one piece: a window keeps it as one still layer instead of
// copying the courtyard's area twice (the lawn under it, then the courtyard).
constexpr Vec2 kCourtyardSize{12, 9.2f};
void Ground(Painter& p, const ArtParams& a) {
  LawnPart(p, a, true);
  ArtParams yard = a;
  yard.size = kCourtyardSize;
  Arena(p, yard);
}

// ---- figures ----

// A little bomb-squad figure seen from above, facing +y: round body in the seat colour, a helmet
// with a visor, hands and boots that swing while it walks.
void FigureShape(Painter& p, float S, Color seat, float phase, float squash) {
  const float line = S * 0.06f;
  DiscShadow(p, {0, -S * 0.02f}, S * 0.33f, ShadowDir(p, S * 0.08f), S * 0.1f);
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    Vec2 f{side * S * 0.13f, side * phase * S * 0.17f - S * 0.02f};
    OutlinedDisc(p, f, {S * 0.08f, S * 0.11f}, Yard::Iron(), line * 0.6f);
  }
  p.Push(Affine2::Scale(1 + squash, 1 - squash));
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    Vec2 h{side * S * 0.29f, -side * phase * S * 0.13f + S * 0.03f};
    OutlinedDisc(p, h, S * 0.075f, Palette::Skin(), line * 0.7f);
  }
  OutlinedDisc(p, {0, -S * 0.02f}, {S * 0.26f, S * 0.2f}, seat, line);
  Disc(p, {-S * 0.07f, S * 0.04f}, {S * 0.11f, S * 0.05f}, Palette::White().WithAlpha(80));
  // A strap across the chest.
  p.Line({-S * 0.2f, -S * 0.1f}, {S * 0.18f, S * 0.08f}, S * 0.05f, seat.Darker(0.35f));
  Vec2 head{0, S * 0.1f};
  OutlinedDisc(p, head, S * 0.17f, seat.Lighter(0.15f), line);
  Disc(p, head + Vec2{-S * 0.05f, -S * 0.03f}, S * 0.09f, Palette::White().WithAlpha(60));
  // Visor over the eyes, towards the front.
  Box(p, head + Vec2{0, S * 0.1f}, {S * 0.24f, S * 0.08f}, S * 0.03f, Color::Rgb(0x9FE3FF), line * 0.6f);
  Disc(p, head + Vec2{-S * 0.06f, S * 0.11f}, S * 0.015f, Palette::White());
  p.Pop();
}

void Figure(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  Color seat = TintOr(a, SeatColors::Red());
  bool walking = a.clip == "PlayerMoveAnimation";
  float phase = walking ? std::sin(a.clipTime * 15) : 0;
  // Standing, it breathes and looks nervous, in steps ten a second (too small to see as steps):
  // a window keeps a figure standing still in a texture between them.
  const float breath = std::floor(a.time * 10) / 10;
  float squash = walking ? 0.03f * std::fabs(std::sin(a.clipTime * 15)) : 0.025f * std::sin(breath * 3.3f);
  FigureShape(p, S, seat, phase, squash);
}

void Dead(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  Color seat = TintOr(a, SeatColors::Red());
  float t = a.clipTime;
  Color soot = Color::Lerp(seat, Yard::Iron(), 0.45f);
  // Flat on the floor: a scorch mark, the sooty figure, crossed eyes.
  p.Ellipse({0, 0}, {S * 0.5f, S * 0.42f}, Yard::Iron().WithAlpha(90));
  for (int k = 0; k < 7; ++k) {
    float ang = float(k) * 2 * kPi / 7 + 0.3f;
    p.Ellipse(Vec2{std::cos(ang), std::sin(ang)} * (S * 0.42f), {S * 0.12f, S * 0.05f}, Yard::Iron().WithAlpha(70),
              ang);
  }
  float pop = t < 0.25f ? EaseOutBack(t / 0.25f) : 1;
  p.Push(Affine2::Scale(pop * 1.15f, pop * 0.85f));
  OutlinedDisc(p, {0, -S * 0.02f}, {S * 0.27f, S * 0.19f}, soot, kLine * 0.8f);
  Vec2 head{0, S * 0.12f};
  OutlinedDisc(p, head, S * 0.17f, soot.Lighter(0.1f), kLine * 0.8f);
  for (float side : {-1.0f, 1.0f}) {
    Vec2 e = head + Vec2{side * S * 0.065f, S * 0.03f};
    float d = S * 0.035f;
    p.Line(e + Vec2{-d, -d}, e + Vec2{d, d}, S * 0.025f, Palette::White());
    p.Line(e + Vec2{-d, d}, e + Vec2{d, -d}, S * 0.025f, Palette::White());
  }
  p.Pop();
  // Smoke curls up for a while; a little soul floats off once.
  for (int k = 0; k < 4; ++k) {
    float u = std::fmod(t * 0.6f + float(k) * 0.25f, 1.0f);
    float fade = t < 4 ? (1 - u) * 0.6f : (1 - u) * 0.6f * std::max(0.0f, 1 - (t - 4) / 2);
    Disc(p, {std::sin(u * 6 + float(k)) * S * 0.12f, S * (0.1f + u * 0.8f)}, S * (0.08f + u * 0.12f),
         Palette::Grey().Faded(fade));
  }
  if (t < 1.6f) {
    float u = t / 1.6f;
    Vec2 c{std::sin(u * 9) * S * 0.1f, S * (0.2f + u * 1.2f)};
    Color soul = Palette::White().Faded(0.85f * (1 - u));
    Disc(p, c, S * 0.12f, soul);
    const Vec2 tail[3] = {c + Vec2{-S * 0.12f, 0}, c + Vec2{S * 0.02f, -S * 0.25f}, c + Vec2{S * 0.12f, 0}};
    p.Polygon(tail, soul);
    Disc(p, c + Vec2{-S * 0.04f, S * 0.02f}, S * 0.02f, Yard::Iron().Faded(1 - u));
    Disc(p, c + Vec2{S * 0.04f, S * 0.02f}, S * 0.02f, Yard::Iron().Faded(1 - u));
  }
}

// ---- bombs ----

void BombShape(Painter& p, float R, float flash, float spark, float t) {
  const float line = R * 0.16f;
  OutlinedDisc(p, {0, 0}, R, Color::Lerp(Yard::Iron(), Yard::Danger(), flash), line);
  Disc(p, {-R * 0.35f, R * 0.35f}, R * 0.25f, Palette::White().WithAlpha(110));
  Disc(p, {-R * 0.5f, R * 0.1f}, R * 0.08f, Palette::White().WithAlpha(90));
  // The cap and the fuse.
  Vec2 cap{R * 0.55f, R * 0.6f};
  p.Push(Affine2::Translate(cap) * Affine2::Rotate(-0.75f));
  Box(p, {0, 0}, {R * 0.45f, R * 0.3f}, R * 0.06f, Palette::Grey(), line * 0.7f);
  p.Pop();
  Vec2 f0 = cap + Vec2{R * 0.15f, R * 0.15f};
  const Vec2 fuse[3] = {f0, f0 + Vec2{R * 0.25f, R * 0.35f}, f0 + Vec2{R * 0.55f, R * 0.3f}};
  // A pixel or so thick: round ends would not show.
  p.Polyline(fuse, R * 0.12f, Yard::Wood().Darker(0.3f), false, false);
  if (spark > 0) {
    float sp = (0.75f + 0.25f * std::sin(t * 37)) * spark;
    p.Star(fuse[2], R * 0.5f * sp, R * 0.18f * sp, 8, Palette::Gold(), t * 5);
    p.Star(fuse[2], R * 0.26f * sp, R * 0.1f * sp, 6, Palette::White(), -t * 4);
  }
}

// A bomb's fuse, its blinking and its swell move in steps, ten a second, each bomb on a beat
// of its own (from where it sits): a window keeps a bomb in a texture between its steps instead of
// drawing all of it every frame, and the redraws spread over the frames.
constexpr float kBombSteps = 10;
float BombBeat(Painter& p) {
  Vec2 o = p.Transform().Apply({0, 0});
  return Hash(int(std::floor(o.x / 7)) * 7919 + int(std::floor(o.y / 7)) * 104729, 5);
}
float Stepped(float t, float beat) { return (std::floor(t * kBombSteps + beat) - beat) / kBombSteps; }

// Diagonal hazard stripes as one mesh: the lines x - y = off inside the half side `h`, with a
// pixel-wide soft edge along both long sides (their ends sit on the square's own soft edge).
void Stripes(Painter& p, float S, float h, Color color) {
  thread_local std::vector<Vec2> v;
  thread_local std::vector<int> tri;
  thread_local std::vector<Color> col;
  v.clear();
  tri.clear();
  col.clear();
  const float px = 1 / std::max(p.PixelsPerUnit(), 1e-3f);
  const float half = S * 0.03f, inner = std::max(half - px * 0.5f, 0.0f), outer = half + px * 0.5f;
  const Vec2 n{-0.70710678f, 0.70710678f};  // across a stripe
  const Color clear = color.WithAlpha(0);
  for (int k = -4; k <= 4; ++k) {
    float off = float(k) * S * 0.22f;
    float x0 = std::max(-h, off - h), x1 = std::min(h, off + h);
    if (x1 - x0 < S * 0.05f) continue;
    const Vec2 a{x0, x0 - off}, b{x1, x1 - off};
    const int base = int(v.size());
    for (Vec2 e : {a, b}) {
      v.insert(v.end(), {e + n * outer, e + n * inner, e - n * inner, e - n * outer});
      col.insert(col.end(), {clear, color, color, clear});
    }
    for (int q = 0; q < 3; ++q)
      tri.insert(tri.end(), {base + q, base + q + 1, base + 4 + q + 1, base + q, base + 4 + q + 1, base + 4 + q});
  }
  p.Mesh(v, tri, col, color);
}

// A bomb on its square: the square warns (red, striped, its frame closing in as the fuse burns),
// the bomb drops in, then swells and flashes faster towards the end.
void Bomb(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  bool dropping = a.clip == "HazardAnimation";
  // The drop is quick and big: it moves every frame; the rest steps.
  const float t = dropping ? a.time : Stepped(a.time, BombBeat(p));
  float left = a.value > 0 ? std::max(0.0f, a.value - t) : 3;
  float u = dropping ? Clamp01(a.clipTime / 0.4f) : 1;
  // The warning square.
  float urgency = Clamp01(1 - left / 2.5f);
  float blink = 0.5f + 0.5f * std::sin(t * (6 + 16 * urgency));
  Vec2 sq{S * 0.94f, S * 0.94f};
  Box(p, {0, 0}, sq, S * 0.08f, Yard::Danger().Faded((0.22f + 0.25f * blink) * u));
  // Hazard stripes, kept inside the square.
  Stripes(p, S, sq.x * 0.5f - S * 0.05f, Yard::Danger().Darker(0.2f).Faded(0.3f * u));
  // The frame shrinks to nothing as the fuse runs out.
  float frame = 0.2f + 0.8f * Clamp01(left / 2.5f);
  thread_local std::vector<Vec2> box;
  box.clear();
  Painter::RoundedRectPoints({0, 0}, sq * (0.35f + 0.65f * frame), S * 0.08f, 2, &box);
  p.Polyline(box, S * 0.05f, Palette::White().Faded((0.5f + 0.5f * blink) * u), true);
  // The bomb falls from above with its shadow growing, and squashes as it lands.
  float R = S * 0.27f * (1 + 0.08f * urgency * blink);
  float fall = dropping ? (1 - EaseOutCubic(u)) * S * 1.2f : 0;
  float squash = dropping && u > 0.7f ? std::sin((u - 0.7f) / 0.3f * kPi) * 0.18f : 0;
  {
    // Eight sides are plenty under a blur a third of the bomb wide.
    thread_local std::vector<Vec2> pts;
    pts.clear();
    Painter::CirclePoints({0, -R * 0.2f}, Vec2{1, 1} * (R * (0.6f + 0.4f * u)), 0, 8, &pts);
    p.SoftShadow(pts, ShadowDir(p, R * 0.15f), R * 0.3f);
  }
  p.Push(Affine2::Translate(0, fall) * Affine2::Scale(1 + squash, 1 - squash));
  BombShape(p, R, urgency * blink * 0.7f, dropping ? 0.6f : 1, t);
  p.Pop();
}

// A round piece of a blast: it grows, flies and fades within a second, too fast for an edge
// closer than a pixel to show.
void Puff(Painter& p, Vec2 c, float r, Color color) {
  if (r <= 0 || color.a == 0) return;
  thread_local std::vector<Vec2> pts;
  pts.clear();
  Painter::CirclePoints(c, {r, r}, 0, lean::CircleSegments(p, r, 1.0f), &pts);
  p.Polygon(pts, color);
}

void Blast(Painter& p, const ArtParams& a) {
  float S = MinSide(a);
  float t = a.clipTime;
  float u = Clamp01(t / 0.7f);
  // A flash filling the square, rolling fire, smoke and flying sparks; then a fading scorch.
  float scorch = 1 - SmoothStep(0.5f, 1.0f, u);
  Box(p, {0, 0}, {S * 0.9f, S * 0.9f}, S * 0.15f, Yard::Iron().Faded(0.35f * scorch));
  if (u < 0.75f) {
    float v = u / 0.75f;
    float fade = 1 - v;
    float grow = EaseOutBack(Clamp01(v * 3), 1.2f);
    Box(p, {0, 0}, Vec2{S, S} * (0.95f * grow), S * 0.22f, Palette::Orange().Faded(0.9f * fade));
    for (int k = 0; k < 7; ++k) {
      float ang = float(k) * 2 * kPi / 7 + 0.4f;
      Vec2 d{std::cos(ang), std::sin(ang)};
      Puff(p, d * (S * 0.28f * grow), S * 0.2f * (0.6f + 0.5f * fade), Palette::Gold().Faded(fade));
    }
    Puff(p, {0, 0}, S * 0.3f * grow * fade + S * 0.05f, Palette::White().Faded(fade));
    p.Star({0, 0}, S * 0.6f * grow, S * 0.22f * grow, 8, Palette::Gold().Lighter(0.3f).Faded(fade * 0.8f), v);
  }
  for (int k = 0; k < 6; ++k) {
    float ang = Range(k, 1, 0, 2 * kPi);
    float dist = S * (0.2f + 0.7f * EaseOutCubic(u));
    Vec2 c{std::cos(ang) * dist, std::sin(ang) * dist + S * 0.3f * u};
    Puff(p, c, S * (0.1f + 0.12f * u), Palette::Grey().Faded(0.7f * (1 - u)));
  }
  for (int k = 0; k < 8; ++k) {
    float ang = float(k) * kPi / 4 + 0.2f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    float v = Clamp01(u * 2);
    Puff(p, d * (S * (0.3f + 0.6f * v)), S * 0.035f * (1 - v), Palette::Gold());
  }
}

// ---- hazards ----

// A spiked iron roller seen from above: its spikes turn as it rolls.
void Roller(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  float spin = a.time * (a.variant == 1 ? -2.6f : 2.6f);
  DiscShadow(p, {0, 0}, R * 0.85f, ShadowDir(p, R * 0.2f), R * 0.25f);
  p.Push(Affine2::Rotate(spin));
  // Ten spikes as one star: its inner corners are where the spikes' edges (from the tip to half a
  // width 0.12 R either side at 0.62 R) meet their neighbours', under the hub.
  p.OutlinedStar({0, 0}, R, R * 0.518f, 10, Palette::Grey().Lighter(0.2f), kLine * 0.6f, Palette::Outline(), -kPi * 0.5f);
  OutlinedDisc(p, {0, 0}, R * 0.66f, Yard::Iron().Lighter(0.15f), kLine);
  p.Ring({0, 0}, R * 0.4f, R * 0.48f, Yard::Iron().Lighter(0.35f));
  for (int k = 0; k < 4; ++k) {
    float ang = float(k) * kPi / 2;
    Disc(p, Vec2{std::cos(ang), std::sin(ang)} * (R * 0.3f), R * 0.07f, Palette::Grey());
  }
  p.Pop();
  Disc(p, {-R * 0.22f, R * 0.22f}, R * 0.16f, Palette::White().WithAlpha(90));
}

// A boulder that rolls across once its plate is stepped on (variant 1: rolling).
void Boulder(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  bool rolling = a.variant == 1;
  float spin = rolling ? (a.time - a.value) * -4.0f : 0;
  p.CircleShadow({0, 0}, R, ShadowDir(p, R * 0.2f), R * 0.25f);
  std::vector<Vec2> rock;
  for (int k = 0; k < 11; ++k) {
    float ang = float(k) * 2 * kPi / 11;
    float r = R * (0.88f + 0.12f * Hash(k, 21));
    rock.push_back({std::cos(ang) * r, std::sin(ang) * r});
  }
  p.Push(Affine2::Rotate(spin));
  p.OutlinedPolygon(rock, Color::Rgb(0x9A9086), kLine * 1.1f);
  p.Circle({R * 0.1f, -R * 0.15f}, R * 0.55f, Color::Rgb(0x8A8076));
  for (int k = 0; k < 3; ++k) {
    Vec2 c{Range(k, 22, -0.5f, 0.5f) * R, Range(k, 23, -0.5f, 0.5f) * R};
    const Vec2 crack[3] = {c, c + Vec2{R * 0.2f, R * 0.1f}, c + Vec2{R * 0.3f, -R * 0.08f}};
    p.Polyline(crack, R * 0.05f, Color::Rgb(0x6A6058));
  }
  p.Pop();
  p.Circle({-R * 0.3f, R * 0.3f}, R * 0.2f, Palette::White().WithAlpha(70));
  if (rolling) {
    float dust = 0.5f + 0.5f * std::sin(a.time * 20);
    for (int k = 0; k < 3; ++k)
      p.Circle({(float(k) - 1) * R * 0.5f, -R * (1.05f + 0.1f * dust)}, R * 0.15f, Palette::Cream().Faded(0.6f));
  }
}

// The trap's plate: an iron square with an arrow; down (variant 1) it glows.
void Plate(Painter& p, const ArtParams& a) {
  Vec2 s = Abs(a.size);
  bool down = a.variant == 1;
  float since = down ? a.time - a.value : 0;
  float press = down ? 0.06f * (1 - Clamp01(since / 0.2f)) : 0;
  p.RoundedRect({0, -0.03f}, s, s.x * 0.15f, Yard::Iron().Darker(0.2f));
  p.OutlinedRoundedRect({0, down ? -0.02f : 0.02f}, s * (0.92f - press), s.x * 0.14f,
                        down ? Yard::Iron().Lighter(0.1f) : Palette::GreyDark(), kLine * 0.7f);
  Color glow = down ? Palette::Gold() : Yard::Danger().Lighter(0.1f);
  float pulse = down ? 1 : 0.6f + 0.4f * std::sin(a.time * 4);
  const Vec2 arrow[7] = {{-s.x * 0.1f, -s.y * 0.28f},
                         {s.x * 0.1f, -s.y * 0.28f},
                         {s.x * 0.1f, 0},
                         {s.x * 0.24f, 0},
                         {0, s.y * 0.28f},
                         {-s.x * 0.24f, 0},
                         {-s.x * 0.1f, 0}};
  p.Polygon(arrow, glow.Faded(pulse));
}

// ---- the card ----

void Card(Painter& p, const ArtParams& a) {
  Vec2 w = Abs(a.size);
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Yard::Lawn().Lighter(0.1f), Yard::Lawn().Darker(0.1f));
  // A close-up of the courtyard: a column of bombs about to go off, one going off, two figures
  // running for the free tiles.
  const int cols = 5, rows = 3;
  float cell = std::min((w.x - 16) / cols, (w.y - 14) / rows);
  Vec2 grid{cell * cols, cell * rows};
  p.RoundedRect({0, 0}, grid + Vec2{10, 10}, 8, Yard::Wall());
  auto at = [&](int c, int r) {
    return Vec2{(float(c) + 0.5f) * cell - grid.x * 0.5f, (float(r) + 0.5f) * cell - grid.y * 0.5f};
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      p.RoundedRect(at(c, r), {cell - 3, cell - 3}, 4, (r + c) % 2 ? Yard::Stone() : Yard::StoneDark());
  float cycle = std::fmod(t, 2.6f);
  for (int r = 0; r < rows; ++r)
    for (int c : {1, 3}) {
      ArtParams b;
      b.size = {cell, cell};
      b.time = t;
      b.value = t + (2.6f - cycle) + float(r) * 0.05f;
      b.clip = "HazardLoopAnimation";
      b.clipTime = cycle;
      // They pop in rather than fall: a fall would start outside the window.
      p.Push(Affine2::Translate(at(c, r)) * Affine2::Scale(EaseOutBack(Clamp01(cycle / 0.3f))));
      Bomb(p, b);
      p.Pop();
    }
  ArtParams blast;
  blast.size = {cell * 1.05f, cell * 1.05f};
  blast.clipTime = std::fmod(t * 0.8f, 1.3f);
  p.Push(Affine2::Translate(at(4, 0)));
  Blast(p, blast);
  p.Pop();
  for (int i = 0; i < 2; ++i) {
    float u = 0.5f + 0.5f * std::sin(t * 1.3f + float(i) * 2.2f);
    Vec2 c = at(i ? 4 : 0, i ? 2 : 0) * (1 - u) + at(i ? 4 : 0, 1) * u;
    p.Push(Affine2::Translate(c) * Affine2::Rotate(i ? 0.4f : -0.4f));
    FigureShape(p, cell * 0.95f, SeatColors::Of(i ? 1 : 0), std::sin(t * 12 + float(i)), 0);
    p.Pop();
  }
  p.Push(Affine2::Translate(at(2, 1)) * Affine2::Rotate(std::sin(t * 2) * 0.3f));
  FigureShape(p, cell * 0.95f, SeatColors::Green(), 0, 0.03f * std::sin(t * 4));
  p.Pop();
}

}  // namespace

void RegisterBomberArt(Module& m) {
  m.Art("Backdrop", Backdrop);
  m.Art("Arena", Arena);
  m.Art("Ground", Ground);
  m.Art("Figure", Figure);
  m.Art("Dead", Dead);
  m.Art("Bomb", Bomb);
  m.Art("Blast", Blast);
  m.Art("Roller", Roller);
  m.Art("Boulder", Boulder);
  m.Art("Plate", eng::SeatShapes::OnCorner(Plate));
  m.Art("Card", Card);
}

}  // namespace pg::art
