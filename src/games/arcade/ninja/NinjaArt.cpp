// The ninja pieces: the dojo at night, the fighters' parts and weapons, boxes and throwing stars,
// the hazards, sparks and explosions, the health bars and the menu card.
#include "NinjaArt.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace Colors {
constexpr Color Suit() { return Color::Rgb(0x2B2D42); }
constexpr Color Steel() { return Color::Rgb(0xD8E1EC); }
constexpr Color Wood() { return Color::Rgb(0xB5793F); }
constexpr Color Paper() { return Color::Rgb(0xF3E6C8); }
constexpr Color Night() { return Color::Rgb(0x1E1B3A); }
constexpr Color Dusk() { return Color::Rgb(0x5B3A7A); }
}  // namespace Colors

constexpr float kLine = 0.045f;

bool Flash(const ArtParams& a) { return a.variant == 1; }

// A rounded rectangle whose corners stray up to half a pixel: the fighters' parts swing every frame.
void SwingingRect(Painter& p, Vec2 c, Vec2 size, float radius, Color color) {
  if (size.x <= 0 || size.y <= 0 || color.a == 0) return;
  thread_local std::vector<Vec2> pts;
  pts.clear();
  radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
  Painter::RoundedRectPoints(c, size, radius, std::max(1, (lean::CircleSegments(p, radius) + 3) / 4), &pts);
  p.Polygon(pts, color);
}

void SwingingOutlinedRect(Painter& p, Vec2 c, Vec2 size, float radius, Color fill, float line) {
  SwingingRect(p, c, size + Vec2{line, line}, radius + line * 0.5f, Palette::Outline());
  SwingingRect(p, c, size - Vec2{line, line}, std::max(radius - line * 0.5f, 0.0f), fill);
}

// A chain link: so small and quick that its curve may stray a pixel.
void Link(Painter& p, Vec2 c, Vec2 radii, Color fill, float line) {
  thread_local std::vector<Vec2> pts;
  for (float grow : {line * 0.5f, -line * 0.5f}) {
    const Vec2 r = radii + Vec2{grow, grow};
    pts.clear();
    Painter::CirclePoints(c, r, 0, lean::CircleSegments(p, std::max(r.x, r.y), 1.0f), &pts);
    p.Polygon(pts, grow > 0 ? Palette::Outline() : fill);
  }
}

// A headband tail from `from` (under the head) to a round end at `to`.
void Tail(Painter& p, Vec2 from, Vec2 to, float width, Color fill, float line) {
  for (float w : {width + line, width - line}) {
    const Color c = w > width ? Palette::Outline() : fill;
    p.Line(from, to, w, c, false);
    lean::Disc(p, to, w * 0.5f, c);
  }
}

// A capsule standing along local y, `s` its width and length.
void Capsule(Painter& p, Vec2 s, Color fill, float line) {
  SwingingOutlinedRect(p, {0, 0}, s, s.x * 0.5f, fill, line);
}

void Head(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  Color seat = TintOr(a, SeatColors::Red());
  if (Flash(a)) {
    lean::Circle(p, {0, 0}, R + kLine * 0.5f, Palette::White());
    return;
  }
  // The headband's tails flutter behind.
  for (int k = 0; k < 2; ++k) {
    float wave = std::sin(a.time * 9 + float(k) * 1.7f) * R * 0.25f;
    Vec2 from{-R * 0.7f, R * 0.28f};
    Vec2 to = from + Vec2{-R * (0.9f + 0.25f * float(k)), -R * (0.3f + 0.35f * float(k)) + wave};
    Tail(p, from, to, R * 0.22f, seat, kLine * 0.8f);
  }
  lean::OutlinedDisc(p, {0, 0}, R, Colors::Suit(), kLine);
  lean::Disc(p, {-R * 0.3f, R * 0.42f}, {R * 0.35f, R * 0.18f}, Palette::White().WithAlpha(40), -0.4f);
  // The eye slit with the face behind it.
  lean::RoundedRect(p, {R * 0.08f, -R * 0.02f}, {R * 1.55f, R * 0.5f}, R * 0.22f, Palette::Skin());
  Vec2 eyes[2] = {{-R * 0.18f, -R * 0.02f}, {R * 0.38f, -R * 0.02f}};
  bool asleep = a.value > 0.5f;
  for (Vec2 e : eyes) {
    if (asleep) {
      p.Arc(e + Vec2{0, R * 0.06f}, R * 0.13f, kPi * 1.15f, kPi * 1.85f, R * 0.07f, Palette::Outline(), true);
    } else {
      lean::OutlinedDisc(p, e, R * 0.13f, Palette::White(), kLine * 0.5f);
      lean::Disc(p, e + Vec2{R * 0.04f, 0}, R * 0.07f, Palette::Outline());
    }
  }
  // Angry brows.
  lean::Line(p, eyes[0] + Vec2{-R * 0.14f, R * 0.2f}, eyes[0] + Vec2{R * 0.12f, R * 0.13f}, R * 0.07f, Palette::Outline());
  lean::Line(p, eyes[1] + Vec2{R * 0.14f, R * 0.2f}, eyes[1] + Vec2{-R * 0.12f, R * 0.13f}, R * 0.07f, Palette::Outline());
  // The headband across the brow.
  p.Arc({0, 0}, R * 0.82f, kPi * 0.18f, kPi * 0.82f, R * 0.22f, seat);
  lean::OutlinedDisc(p, {-R * 0.72f, R * 0.3f}, R * 0.13f, seat, kLine * 0.6f);
  if (asleep) {
    TextStyle st = Caption(Palette::White(), Palette::Outline(), R * 0.06f);
    float bob = std::fmod(a.time, 1.6f) / 1.6f;
    p.Text("z", {R * 0.9f + bob * R * 0.3f, R * 0.9f + bob * R * 0.5f}, R * (0.45f + 0.2f * bob), st);
  }
}

void Torso(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  if (Flash(a)) {
    lean::RoundedRect(p, {0, 0}, s + Vec2{kLine, kLine}, s.x * 0.5f, Palette::White());
    return;
  }
  Capsule(p, s, Colors::Suit(), kLine);
  // A sash from the shoulder to the hip and a belt, both in the seat's colour.
  p.Line({-s.x * 0.32f, s.y * 0.32f}, {s.x * 0.3f, -s.y * 0.12f}, s.x * 0.2f, seat, false);
  p.Rect({0, -s.y * 0.2f}, {s.x - kLine * 1.5f, s.y * 0.1f}, seat.Darker(0.15f));
  lean::OutlinedRoundedRect(p, {s.x * 0.12f, -s.y * 0.2f}, {s.x * 0.22f, s.y * 0.12f}, s.x * 0.04f, seat, kLine * 0.5f);
  lean::RoundedRect(p, {-s.x * 0.18f, s.y * 0.1f}, {s.x * 0.16f, s.y * 0.5f}, s.x * 0.08f, Palette::White().WithAlpha(30));
}

// An arm or a leg, hanging along -y from its joint at the top; value 1 ends it in a fist, 2 in a foot.
void Limb(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  if (Flash(a)) {
    lean::RoundedRect(p, {0, 0}, s + Vec2{kLine, kLine}, s.x * 0.5f, Palette::White());
    return;
  }
  Capsule(p, s, Colors::Suit().Lighter(0.08f), kLine);
  p.Rect({0, -s.y * 0.25f}, {s.x - kLine * 1.2f, s.y * 0.12f}, seat);
  if (a.value > 0.5f && a.value < 1.5f) lean::OutlinedDisc(p, {0, -s.y * 0.45f}, s.x * 0.62f, Palette::Skin(), kLine * 0.8f);
  if (a.value > 1.5f)
    SwingingOutlinedRect(p, {s.x * 0.25f, -s.y * 0.47f}, {s.x * 1.5f, s.x * 0.7f}, s.x * 0.3f, Colors::Suit(), kLine * 0.8f);
}

// A katana held at its top end, the blade pointing along -y.
void Katana(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  float w = s.x, top = s.y * 0.5f, hilt = s.y * 0.24f;
  if (Flash(a)) {
    lean::RoundedRect(p, {0, 0}, s + Vec2{kLine, kLine}, w * 0.4f, Palette::White());
    return;
  }
  const Vec2 blade[5] = {{-w * 0.45f, top - hilt}, {w * 0.45f, top - hilt}, {w * 0.45f, -top + w * 1.4f},
                         {-w * 0.1f, -top}, {-w * 0.45f, -top + w * 0.8f}};
  p.OutlinedPolygon(blade, Colors::Steel(), kLine * 0.7f);
  lean::Line(p, {w * 0.15f, top - hilt - w * 0.3f}, {w * 0.15f, -top + w * 1.6f}, w * 0.18f, Palette::White());
  lean::OutlinedRoundedRect(p, {0, top - hilt * 0.5f}, {w * 0.9f, hilt}, w * 0.3f, Palette::Outline().Lighter(0.15f), kLine * 0.6f);
  for (int k = 0; k < 3; ++k)
    p.Star({0, top - hilt * (0.2f + 0.3f * float(k))}, w * 0.32f, w * 0.12f, 4, seat, kPi * 0.25f);
  lean::OutlinedDisc(p, {0, top - hilt}, {w * 1.2f, w * 0.35f}, Palette::Gold(), kLine * 0.6f);
}

// One stick of a nunchaku, its chain end at the top.
void Nunchaku(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  if (Flash(a)) {
    lean::RoundedRect(p, {0, 0}, s + Vec2{kLine, kLine}, s.x * 0.45f, Palette::White());
    return;
  }
  for (int k = 0; k < 2; ++k)
    lean::Band(p, {0, s.y * 0.5f + s.x * (0.15f + 0.3f * float(k))}, s.x * 0.12f, s.x * 0.22f, Palette::GreyDark());
  SwingingOutlinedRect(p, {0, 0}, s, s.x * 0.45f, Colors::Wood(), kLine * 0.7f);
  p.Rect({0, s.y * 0.1f}, {s.x - kLine, s.y * 0.08f}, seat);
  p.Rect({0, -s.y * 0.1f}, {s.x - kLine, s.y * 0.08f}, seat);
  lean::RoundedRect(p, {-s.x * 0.15f, 0}, {s.x * 0.2f, s.y * 0.8f}, s.x * 0.1f, Palette::White().WithAlpha(60));
}

void ShurikenShape(Painter& p, float R, float spin, Color hub) {
  p.OutlinedStar({0, 0}, R, R * 0.32f, 4, Colors::Steel(), kLine * 0.6f, Palette::Outline(), spin);
  p.Star({0, 0}, R * 0.6f, R * 0.2f, 4, Palette::White().WithAlpha(120), spin + 0.2f);
  lean::OutlinedDisc(p, {0, 0}, {R * 0.22f, R * 0.22f}, hub, kLine * 0.5f);
  lean::Disc(p, {0, 0}, R * 0.09f, Palette::Outline());
}

void Star(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  // A blur ring behind the spinning star.
  lean::Band(p, {0, 0}, R * 0.8f, R * 1.05f, Palette::White().WithAlpha(50));
  ShurikenShape(p, R, a.time * 25, TintOr(a, Palette::Gold()));
}

void Box(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float bob = std::sin(a.time * 4) * s.y * 0.06f;
  float pop = a.clipTime < 0.3f && a.clip == "Spawn" ? EaseOutBack(a.clipTime / 0.3f) : 1;
  p.Push(Affine2::Translate(0, bob) * Affine2::Scale(pop, pop));
  lean::RoundedRectShadow(p, {0, -s.y * 0.08f}, s, s.x * 0.12f, p.ScreenDir({0.3f, -1}) * (s.x * 0.08f), s.x * 0.12f);
  lean::OutlinedRoundedRect(p, {0, 0}, s, s.x * 0.12f, Colors::Wood(), kLine);
  p.Rect({0, 0}, {s.x - kLine * 2, s.y * 0.14f}, Colors::Wood().Darker(0.25f));
  p.Rect({0, 0}, {s.x * 0.14f, s.y - kLine * 2}, Colors::Wood().Darker(0.25f));
  ShurikenShape(p, s.x * 0.3f, std::sin(a.time * 2) * 0.3f, SeatColors::Red());
  float glow = 0.5f + 0.5f * std::sin(a.time * 6);
  lean::Band(p, {0, 0}, s.x * 0.62f, s.x * 0.68f, Palette::Gold().Faded(0.5f * glow));
  p.Pop();
}

void Spark(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  float u = Clamp01(a.clipTime / 0.35f);
  if (u >= 1) return;
  float fade = 1 - u;
  p.Star({0, 0}, R * (0.5f + 0.5f * u), R * 0.2f, 6, Palette::Gold().Faded(fade), u);
  p.Star({0, 0}, R * (0.3f + 0.3f * u), R * 0.12f, 6, Palette::White().Faded(fade), u + 0.3f);
  for (int k = 0; k < 5; ++k) {
    float ang = kPi * 0.5f + (float(k) - 2) * 0.45f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    lean::Line(p, d * (R * 0.4f * (0.5f + u)), d * (R * (0.8f + 0.6f * u)), R * 0.08f * fade, Palette::White().Faded(fade));
  }
}

void Explosion(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  float u = Clamp01(a.clipTime / 0.9f);
  if (u >= 1) return;
  float fade = 1 - u;
  Color seat = TintOr(a, Palette::Orange());
  lean::Circle(p, {0, 0}, R * (0.3f + 0.7f * EaseOutCubic(u * 1.5f)), Palette::White().Faded(0.9f * (1 - Clamp01(u * 3))));
  for (int k = 0; k < 9; ++k) {
    float ang = float(k) * 2 * kPi / 9 + Hash(k, 2);
    float d = R * (0.2f + 0.75f * EaseOutCubic(u)) * Range(k, 3, 0.7f, 1.1f);
    Vec2 c{std::cos(ang) * d, std::sin(ang) * d + R * 0.2f * u};
    lean::Circle(p, c, R * Range(k, 4, 0.2f, 0.32f) * (0.6f + 0.6f * u), Palette::Grey().Lighter(0.3f).Faded(0.85f * fade));
  }
  lean::Circle(p, {0, 0}, R * 0.45f * (1 - u * 0.5f), Palette::Orange().Faded(fade));
  lean::Circle(p, {0, 0}, R * 0.28f * (1 - u * 0.5f), Palette::Gold().Faded(fade));
  // Scraps of the suit and the headband flying off.
  for (int k = 0; k < 7; ++k) {
    float ang = Range(k, 5, 0, 2 * kPi);
    float d = R * 1.2f * EaseOutCubic(u);
    Vec2 c{std::cos(ang) * d, std::sin(ang) * d - R * 0.6f * u * u};
    p.Push(Affine2::Translate(c) * Affine2::Rotate(u * 9 + float(k)));
    p.Rect({0, 0}, {R * 0.18f, R * 0.1f}, (k % 2 ? seat : Colors::Suit()).Faded(fade));
    p.Pop();
  }
}

void SmallExplosion(Painter& p, const ArtParams& a) {
  float R = MinSide(a) * 0.5f;
  float u = Clamp01(a.clipTime / 0.35f);
  if (u >= 1) return;
  float fade = 1 - u;
  p.Ring({0, 0}, R * 0.8f * u, R * u, Palette::White().Faded(fade));
  p.Star({0, 0}, R * 0.7f * fade, R * 0.25f * fade, 5, Palette::Gold().Faded(fade), u * 3);
}

// A spiked ball hanging from its pivot at the origin on a chain `a.size.y` long.
void Mace(Painter& p, const ArtParams& a) {
  float L = std::fabs(a.size.y), R = std::fabs(a.size.x) * 0.5f;
  for (float y = 0; y > -L + R * 0.8f; y -= R * 0.38f)
    Link(p, {0, y - R * 0.19f}, {R * 0.1f, R * 0.2f}, Palette::GreyDark(), kLine * 0.5f);
  lean::OutlinedDisc(p, {0, 0}, R * 0.25f, Palette::GreyDark(), kLine * 0.6f);
  Vec2 c{0, -L};
  p.OutlinedStar(c, R * 1.25f, R * 0.75f, 10, Palette::GreyDark().Lighter(0.2f), kLine * 0.7f);
  lean::OutlinedDisc(p, c, R * 0.85f, Palette::GreyDark(), kLine);
  lean::Disc(p, c + Vec2{-R * 0.3f, R * 0.3f}, R * 0.25f, Palette::White().WithAlpha(70));
}

// A strip of floor spikes, `a.size` wide and tall, points up.
void Spikes(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  int n = std::max(2, int(s.x / (s.y * 0.7f)));
  float w = s.x / float(n);
  p.OutlinedRoundedRect({0, -s.y * 0.38f}, {s.x, s.y * 0.24f}, s.y * 0.08f, Palette::GreyDark(), kLine);
  for (int k = 0; k < n; ++k) {
    float x = -s.x * 0.5f + w * (float(k) + 0.5f);
    const Vec2 tri[3] = {{x - w * 0.45f, -s.y * 0.3f}, {x, s.y * 0.5f}, {x + w * 0.45f, -s.y * 0.3f}};
    p.OutlinedPolygon(tri, Colors::Steel(), kLine * 0.7f);
    p.Line({x - w * 0.1f, -s.y * 0.2f}, {x, s.y * 0.35f}, w * 0.08f, Palette::White());
  }
}

constexpr Vec2 kMoon{-7.6f, 3.6f};

// The night sky, `s` across: moon and far hills; the stars are apart, they twinkle.
void Sky(Painter& p, Vec2 s) {
  p.GradientRect({0, 0}, s, Colors::Night(), Colors::Dusk());
  p.Circle(kMoon, 1.3f, Palette::Cream().WithAlpha(60));
  p.Circle(kMoon, 1.0f, Palette::Cream());
  // Far hills (they stay below the stars).
  std::vector<Vec2> hills{{-s.x * 0.5f, -s.y * 0.5f}};
  for (int k = 0; k <= 24; ++k) {
    float x = -s.x * 0.5f + s.x * float(k) / 24;
    hills.push_back({x, -1.5f + 0.9f * std::sin(float(k) * 0.9f) + 0.5f * std::sin(float(k) * 2.3f)});
  }
  hills.push_back({s.x * 0.5f, -s.y * 0.5f});
  p.Polygon(hills, Colors::Night().Lighter(0.1f));
}

struct Cover {
  Vec2 centre, size;
};

// The twinkling stars of a sky `s` across, but those behind the moon or wholly inside one of
// `covers` (opaque rectangles in front of the sky).
void Stars(Painter& p, Vec2 s, float time, std::span<const Cover> covers = {}) {
  for (int i = 0; i < 40; ++i) {
    Vec2 c{Range(i, 1, -0.5f, 0.5f) * s.x, Range(i, 2, 0.0f, 0.5f) * s.y};
    float r = Range(i, 4, 0.02f, 0.05f);
    if ((c - kMoon).Length() + r < 1.0f) continue;
    bool hidden = false;
    for (const Cover& k : covers) {
      Vec2 d = c - k.centre;
      hidden = hidden || (std::fabs(d.x) + r < k.size.x * 0.5f && std::fabs(d.y) + r < k.size.y * 0.5f);
    }
    if (hidden) continue;
    float tw = 0.5f + 0.5f * std::sin(time * Range(i, 3, 1, 3) + float(i));
    lean::Disc(p, c, r, Palette::White().Faded(0.3f + 0.5f * tw));
  }
}

void Backdrop(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Sky(p, s);
  // The sky stays still; only the twinkling stars change every frame, in a small layer of their own.
  p.EndLayer();
  Stars(p, s, a.time);
}

// The dojo's fighting room, `s` inside: paper walls, wooden posts and floor, a roof beam; the
// lanterns swaying on the posts are apart.
void Room(Painter& p, Vec2 s) {
  p.RoundedRectShadow({0, 0}, s + Vec2{0.6f, 0.6f}, 0.3f, p.ScreenDir({0.3f, -1}) * 0.25f, 0.4f);
  p.Rect({0, 0}, s, Colors::Paper().Darker(0.1f));
  // Shoji lattice.
  for (float x = -s.x * 0.5f + 1.2f; x < s.x * 0.5f - 0.1f; x += 1.2f)
    p.Line({x, -s.y * 0.5f}, {x, s.y * 0.5f}, 0.07f, Colors::Wood().Darker(0.35f).WithAlpha(120), false);
  for (float y = -s.y * 0.5f + 1.3f; y < s.y * 0.5f - 0.1f; y += 1.3f)
    p.Line({-s.x * 0.5f, y}, {s.x * 0.5f, y}, 0.05f, Colors::Wood().Darker(0.35f).WithAlpha(90), false);
  p.GradientRect({0, s.y * 0.25f}, {s.x, s.y * 0.5f}, Colors::Night().WithAlpha(70), Colors::Night().WithAlpha(0));
  // Floor boards, posts at the sides and a roof beam, in front of the paper.
  float floorH = 0.5f;
  p.Rect({0, -s.y * 0.5f + floorH * 0.5f}, {s.x, floorH}, Colors::Wood());
  for (float x = -s.x * 0.5f + 0.9f; x < s.x * 0.5f; x += 1.8f)
    p.Line({x, -s.y * 0.5f}, {x, -s.y * 0.5f + floorH}, 0.04f, Colors::Wood().Darker(0.3f), false);
  p.Rect({0, -s.y * 0.5f + floorH}, {s.x, 0.06f}, Colors::Wood().Lighter(0.25f));
  for (int k = 0; k < 2; ++k) {
    float x = (k ? 1 : -1) * (s.x * 0.5f + 0.05f);
    p.OutlinedRoundedRect({x, 0}, {0.5f, s.y + 0.4f}, 0.04f, Colors::Wood().Darker(0.2f), kLine);
  }
  p.OutlinedRoundedRect({0, s.y * 0.5f + 0.15f}, {s.x + 1.2f, 0.45f}, 0.04f, Colors::Wood().Darker(0.35f), kLine);
}

// The paper lanterns of a room `s` inside, swinging on its posts (clear of the beam).
void Lanterns(Painter& p, Vec2 s, float time) {
  for (int k = 0; k < 2; ++k) {
    float x = (k ? 1 : -1) * (s.x * 0.5f + 0.05f);
    float sway = std::sin(time * 1.3f + float(k)) * 0.12f;
    p.Push(Affine2::Translate(x - (k ? 0.55f : -0.55f), s.y * 0.5f - 0.4f) * Affine2::Rotate(sway));
    p.Line({0, 0}, {0, -0.45f}, 0.03f, Palette::Outline());
    lean::OutlinedDisc(p, {0, -0.8f}, {0.28f, 0.38f}, Color::Rgb(0xE8453C), kLine * 0.8f);
    lean::Disc(p, {0, -0.8f}, {0.16f, 0.3f}, Palette::Gold().WithAlpha(120));
    p.Rect({0, -0.43f}, {0.26f, 0.06f}, Palette::Outline());
    p.Rect({0, -1.17f}, {0.26f, 0.06f}, Palette::Outline());
    p.Pop();
  }
}

void Arena(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Room(p, s);
  // The room stays still; the swinging lanterns are a layer of their own.
  p.EndLayer();
  Lanterns(p, s, a.time);
}

// The sky with the dojo in it, as the match shows them: one still layer under the stars that show
// and the lanterns, so a window copies one picture for both.
void Stage(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const Vec2 room{11.8f, 9.8f}, at{0, -0.1f};
  Sky(p, s);
  p.Push(Affine2::Translate(at));
  Room(p, room);
  p.Pop();
  p.EndLayer();
  // The paper, the posts and the beam hide the stars behind the room.
  const float post = room.x * 0.5f + 0.05f;
  const Cover covers[4] = {{at, room},
                           {at + Vec2{-post, 0}, {0.5f + kLine, room.y + 0.4f + kLine}},
                           {at + Vec2{post, 0}, {0.5f + kLine, room.y + 0.4f + kLine}},
                           {at + Vec2{0, room.y * 0.5f + 0.15f}, {room.x + 1.2f + kLine, 0.45f + kLine}}};
  Stars(p, s, a.time, covers);
  p.Push(Affine2::Translate(at));
  Lanterns(p, room, a.time);
  p.Pop();
}

// A seat's health bar frame in canvas units: a dark track with the seat's ninja at its left end.
void HealthFrame(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  float r = s.y * 0.5f;
  p.RoundedRectShadow({0, -4}, s, r, {0, -4}, 8);
  p.OutlinedRoundedRect({0, 0}, s, r, Colors::Suit(), 4);
  p.RoundedRect({s.x * 0.08f, 0}, {s.x - s.y * 1.5f, s.y * 0.5f}, s.y * 0.22f, Palette::Outline());
  // The icon: a little hooded head in the seat's band.
  Vec2 c{-s.x * 0.5f + r, 0};
  p.OutlinedCircle(c, r * 0.95f, seat, 4);
  p.Circle(c, r * 0.7f, Colors::Suit());
  p.RoundedRect(c + Vec2{0, -r * 0.05f}, {r * 1.1f, r * 0.36f}, r * 0.15f, Palette::Skin());
  p.Circle(c + Vec2{-r * 0.22f, -r * 0.05f}, r * 0.09f, Palette::Outline());
  p.Circle(c + Vec2{r * 0.22f, -r * 0.05f}, r * 0.09f, Palette::Outline());
}

// The health left, drawn from its left end at the origin to the right: the object's x scale is
// the share of health.
void HealthFill(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  p.GradientRect({s.x * 0.5f, 0}, s, seat.Lighter(0.2f), seat.Darker(0.15f));
  p.Rect({s.x * 0.5f, s.y * 0.25f}, {s.x, s.y * 0.16f}, Palette::White().WithAlpha(90));
}

void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Colors::Night(), Colors::Dusk());
  float u = w.y / 10.0f;  // the room's unit
  p.Push(Affine2::Translate(0, -u * 0.3f) * Affine2::Scale(u, u));
  ArtParams room;
  room.size = {w.x / u - 1.6f, 8.6f};
  room.time = t;
  Arena(p, room);
  // Two fighters mid-swing: a hanging body under each head, a weapon out.
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    Color seat = k ? SeatColors::Blue() : SeatColors::Red();
    float sway = std::sin(t * 2.2f + float(k) * 2.5f) * 0.35f;
    Vec2 head{side * 2.2f + sway, 1.2f + 0.3f * std::sin(t * 1.7f + float(k))};
    ArtParams part;
    part.tint = seat;
    part.time = t;
    p.Push(Affine2::Translate(head) * Affine2::Rotate(-sway * 0.6f));
    part.size = {0.44f, 0.8f};
    p.Push(Affine2::Translate(0, -0.7f));
    Torso(p, part);
    p.Pop();
    part.size = {0.18f, 0.75f};
    part.value = 2;
    for (int l = 0; l < 2; ++l) {
      p.Push(Affine2::Translate(float(l) * 0.24f - 0.12f, -1.4f) * Affine2::Rotate(sway * (l ? 0.8f : -0.5f)));
      Limb(p, part);
      p.Pop();
    }
    part.value = 1;
    p.Push(Affine2::Translate(-side * 0.32f, -0.6f) * Affine2::Rotate(side * 0.4f + sway));
    Limb(p, part);
    p.Pop();
    p.Push(Affine2::Translate(side * 0.3f, -0.55f) * Affine2::Rotate(-side * (1.3f + sway)));
    Limb(p, part);
    p.Push(Affine2::Translate(0, -0.85f));
    part.size = {0.1f, 1.1f};
    Katana(p, part);
    p.Pop();
    p.Pop();
    part.size = {0.6f, 0.6f};
    part.value = 0;
    Head(p, part);
    p.Pop();
  }
  p.Push(Affine2::Translate(0, 3.0f));
  ShurikenShape(p, 0.35f, t * 6, Palette::Gold());
  p.Pop();
  p.Pop();
}

}  // namespace

void RegisterNinjaArt(Module& m) {
  m.Art("Head", Head);
  m.Art("Torso", Torso);
  m.Art("Limb", Limb);
  m.Art("Katana", Katana);
  m.Art("Nunchaku", Nunchaku);
  m.Art("Star", Star);
  m.Art("Box", Box);
  m.Art("Spark", Spark);
  m.Art("Explosion", Explosion);
  m.Art("SmallExplosion", SmallExplosion);
  m.Art("Mace", Mace);
  m.Art("Spikes", Spikes);
  m.Art("Backdrop", Backdrop);
  m.Art("Arena", Arena);
  m.Art("Stage", Stage);
  m.Art("HealthFrame", eng::SeatShapes::OnCorner(HealthFrame));
  m.Art("HealthFill", HealthFill);
  m.Art("Card", Card);
}

}  // namespace pg::art
