// The bumper-car pieces: the square rink with a goal pit behind each side, the corner blocks, the
// seats' lanes and the walls that close a goal, the cars, the metal balls, the explosion and the
// lives plate. Registered as "Bumper.<name>".
#include "BumperArt.h"

#include "engine/render/LeanShapes.h"

#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace BumperColors {
constexpr Color Floor() { return Color::Rgb(0x3A2F6B); }
constexpr Color FloorLight() { return Color::Rgb(0x45397D); }
constexpr Color Rim() { return Color::Rgb(0x1F1838); }
constexpr Color Pit() { return Color::Rgb(0x120E22); }
constexpr Color Steel() { return Color::Rgb(0xB9C3CF); }
constexpr Color SteelDark() { return Color::Rgb(0x5D6878); }
constexpr Color Rubber() { return Color::Rgb(0x2B2838); }
constexpr Color Hazard() { return Color::Rgb(0xFFC531); }
}  // namespace BumperColors

// Seats by side of the rink: bottom Red, right Yellow, top Blue, left Green.
Color SideColor(int side) {
  static const int seat[4] = {0, 3, 1, 2};
  return SeatColors::Of(seat[side & 3]);
}

// The rink seen from above: the floor, a goal pit behind each side and the raised rim.
// size: the floor's width; the pits and rim reach a little beyond it.
void Arena(Painter& p, const ArtParams& a) {
  float S = std::fabs(a.size.x);
  if (S <= 0) return;
  float h = S * 0.5f;
  const float mouth = S * (3.2f / 8.8f);  // half the goal's width
  const float pit = 0.62f, rim = 0.3f;
  // Shadow and rim round the whole piece.
  p.RoundedRectShadow({0, 0}, {S + 2 * (pit + rim), S + 2 * (pit + rim)}, 0.6f, p.ScreenDir({0.12f, -0.2f}), 0.4f);
  p.OutlinedRoundedRect({0, 0}, {S + 2 * (pit + rim), S + 2 * (pit + rim)}, 0.6f, BumperColors::Rim(), 0.07f);
  // The pits, each in its seat's colour at the edge.
  for (int side = 0; side < 4; ++side) {
    p.Push(Affine2::Rotate(kPi * 0.5f * float(side)));
    Vec2 c{0, -h - pit * 0.5f};
    p.RoundedRect(c, {mouth * 2, pit}, 0.12f, BumperColors::Pit());
    p.Rect(c + Vec2{0, -pit * 0.5f + 0.06f}, {mouth * 2 - 0.1f, 0.08f}, SideColor(side).WithAlpha(200));
    // Hazard stripes along the pit's lip.
    for (float x = -mouth + 0.15f; x < mouth - 0.1f; x += 0.5f) {
      const Vec2 stripe[4] = {{x, -h}, {x + 0.22f, -h}, {x + 0.12f, -h - 0.1f}, {x - 0.1f, -h - 0.1f}};
      p.Polygon(stripe, BumperColors::Hazard().WithAlpha(200));
    }
    p.Pop();
  }
  // The floor: big tiles with a sheen, the centre ring.
  p.Rect({0, 0}, {S, S}, BumperColors::Floor());
  const int tiles = 8;
  float t = S / float(tiles);
  for (int j = 0; j < tiles; ++j)
    for (int i = 0; i < tiles; ++i)
      if ((i + j) % 2 == 0) p.Rect({-h + t * (float(i) + 0.5f), -h + t * (float(j) + 0.5f)}, {t, t}, BumperColors::FloorLight());
  p.Ring({0, 0}, S * 0.16f, S * 0.16f + 0.08f, Palette::White().WithAlpha(70));
  p.Ring({0, 0}, S * 0.06f, S * 0.06f + 0.06f, Palette::White().WithAlpha(70));
  // Little light bulbs round the rim.
  float out = h + pit + rim * 0.5f;
  for (int side = 0; side < 4; ++side) {
    p.Push(Affine2::Rotate(kPi * 0.5f * float(side)));
    for (float x = -out + 0.3f; x < out - 0.2f; x += 0.55f) {
      bool lit = int((x + out) / 0.55f) % 2 == 0;
      p.Circle({x, -out}, 0.06f, lit ? Palette::Gold() : Palette::GoldDark().WithAlpha(160));
    }
    p.Pop();
  }
}

// A corner block: a padded post.
void Pillar(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  p.RoundedRectShadow({0, 0}, s, m * 0.2f, p.ScreenDir({0.08f, -0.12f}) * m, m * 0.15f);
  p.OutlinedRoundedRect({0, 0}, s, m * 0.2f, BumperColors::Rubber(), m * 0.05f);
  p.OutlinedRoundedRect({0, 0}, s * 0.72f, m * 0.14f, Palette::Orange(), m * 0.04f);
  p.RoundedRect(p.ScreenDir({-0.04f, 0.05f}) * m, s * 0.5f, m * 0.1f, Palette::Orange().Lighter(0.3f));
  p.Star({0, 0}, m * 0.14f, m * 0.06f, 5, Palette::White().WithAlpha(200));
}

// A seat's lane: a glowing strip in its colour (size: length, width; local x along the lane).
void Lane(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color c = TintOr(a, SeatColors::Red());
  float glow = 0.75f + 0.25f * std::sin(a.time * 3);
  p.RoundedRect({0, 0}, {s.x + 0.1f, s.y + 0.1f}, s.y * 0.5f, c.WithAlpha(uint8_t(70 * glow)));
  p.RoundedRect({0, 0}, s, s.y * 0.5f, c.Darker(0.35f));
  p.RoundedRect({0, 0}, {s.x - 0.08f, s.y * 0.35f}, s.y * 0.2f, c.Lighter(0.25f).WithAlpha(uint8_t(230 * glow)));
  for (float side : {-1.0f, 1.0f}) p.OutlinedCircle({side * s.x * 0.5f, 0}, s.y * 0.8f, c, 0.04f);
}

// The wall that closes a knocked-out seat's goal (size: length, thickness).
void Wall(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color c = TintOr(a, Palette::Grey());
  p.RoundedRectShadow({0, 0}, s, s.y * 0.4f, p.ScreenDir({0.06f, -0.1f}), 0.12f);
  p.OutlinedRoundedRect({0, 0}, s, s.y * 0.4f, BumperColors::SteelDark(), 0.05f);
  // Hazard chevrons.
  float x0 = -s.x * 0.5f + s.y * 0.3f;
  for (float x = x0; x < s.x * 0.5f - s.y * 0.6f; x += s.y * 1.2f) {
    const Vec2 chev[4] = {{x, -s.y * 0.3f}, {x + s.y * 0.5f, -s.y * 0.3f}, {x + s.y * 0.8f, s.y * 0.3f},
                          {x + s.y * 0.3f, s.y * 0.3f}};
    p.Polygon(chev, BumperColors::Hazard());
  }
  for (float side : {-1.0f, 1.0f}) p.OutlinedCircle({side * (s.x * 0.5f - s.y * 0.1f), 0}, s.y * 0.55f, c, 0.04f);
}

// A bumper car from above, facing +y (into the rink): the rubber ring, the body in the seat's
// colour, the driver at the wheel and the pole behind.
void Car(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color body = TintOr(a, SeatColors::Red());
  const float t = a.time;
  lean::RoundedRectShadow(p, {0, 0}, s, s.y * 0.45f, p.ScreenDir({0.08f, -0.14f}), 0.14f);
  // The rubber bumper all round.
  lean::OutlinedRoundedRect(p, {0, 0}, s, s.y * 0.45f, BumperColors::Rubber(), 0.05f);
  lean::RoundedRect(p, {0, s.y * 0.06f}, {s.x - 0.1f, s.y * 0.14f}, s.y * 0.07f, Palette::White().WithAlpha(40));
  // The body.
  Vec2 b{s.x * 0.82f, s.y * 0.72f};
  lean::OutlinedRoundedRect(p, {0, -s.y * 0.02f}, b, b.y * 0.42f, body, 0.045f);
  lean::RoundedRect(p, {-b.x * 0.18f, b.y * 0.18f}, {b.x * 0.45f, b.y * 0.18f}, b.y * 0.09f, body.Lighter(0.35f));
  // Headlights at the front.
  for (float side : {-1.0f, 1.0f}) lean::OutlinedCircle(p, {side * b.x * 0.36f, b.y * 0.36f}, 0.07f, Palette::Cream(), 0.03f);
  // The driver: shoulders, head, hands on the wheel.
  lean::OutlinedEllipse(p, {0, -b.y * 0.12f}, {0.22f, 0.13f}, body.Darker(0.25f), 0.04f);
  lean::OutlinedCircle(p, {0, -b.y * 0.1f}, 0.13f, Palette::Skin(), 0.04f);
  lean::Circle(p, {0, -b.y * 0.14f}, 0.11f, Palette::Hair());
  lean::OutlinedCircle(p, {0, b.y * 0.12f}, 0.1f, BumperColors::Rubber(), 0.03f);
  for (float side : {-1.0f, 1.0f}) lean::Circle(p, {side * 0.09f, b.y * 0.14f}, 0.04f, Palette::Skin());
  // The pole with its spark at the top.
  Vec2 pole{0, -s.y * 0.4f};
  lean::OutlinedCircle(p, pole, 0.07f, BumperColors::Steel(), 0.03f);
  float sp = 0.6f + 0.4f * std::sin(t * 23 + s.x);
  p.Star(pole, 0.12f * sp, 0.04f, 4, Palette::Gold().WithAlpha(200), t * 5);
}

// A steel ball; `value` 0..1 sinks it into a goal's pit.
void Ball(Painter& p, const ArtParams& a) {
  float r = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) * 0.5f : 0.3f;
  float sink = Clamp01(a.value);
  if (sink >= 1) return;
  float k = 1 - 0.55f * sink;
  p.Push();
  p.SetOpacity(1 - sink * sink);
  if (sink == 0) lean::CircleShadow(p, p.ScreenDir({0.05f, -0.08f}) * (r / 0.3f), r * 0.95f, {0, 0}, r * 0.35f);
  lean::OutlinedCircle(p, {0, 0}, r * k, BumperColors::SteelDark(), 0.04f);
  p.RadialGradientCircle({0, 0}, r * k - 0.03f, Palette::White(), BumperColors::Steel().Darker(0.15f),
                         {-r * 0.3f * k, r * 0.3f * k});
  p.Arc({0, 0}, r * k * 0.72f, kPi * 1.2f, kPi * 1.8f, r * 0.12f, BumperColors::SteelDark().WithAlpha(120), true);
  lean::Circle(p, {-r * 0.32f * k, r * 0.34f * k}, r * 0.16f * k, Palette::White());
  p.Pop();
}

// A car blowing up: a flash, a fireball that swells and fades, smoke puffs, flying bits.
void Explosion(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const float t = a.clipTime;
  if (t >= 1.6f) return;
  p.Push(Affine2::Scale(k));
  float flash = 1 - Clamp01(t / 0.12f);
  if (flash > 0) lean::Circle(p, {0, 0}, 0.5f, Palette::White().Faded(flash));
  float grow = EaseOutCubic(Clamp01(t / 0.5f));
  float fade = 1 - SmoothStep(0.35f, 1.1f, t);
  for (int i = 0; i < 7; ++i) {
    float ang = Range(i, 1, 0, 2 * kPi);
    float d = 0.18f * grow * Range(i, 2, 0.4f, 1.0f);
    lean::Circle(p, {std::cos(ang) * d, std::sin(ang) * d}, 0.22f * grow + 0.06f, Color::Rgb(0x5A4A5E).Faded(0.6f * fade));
  }
  lean::Circle(p, {0, 0}, 0.36f * grow, Palette::Orange().Faded(fade));
  lean::Circle(p, {0, 0}, 0.24f * grow, Palette::Gold().Faded(fade));
  lean::Circle(p, {0, 0}, 0.12f * grow, Palette::White().Faded(fade));
  p.OutlinedStar({0, 0}, 0.48f * grow, 0.26f * grow, 10, Palette::Orange().Faded(fade * 0.8f), 0.03f,
                 Palette::Outline().Faded(fade), t * 2);
  for (int i = 0; i < 9; ++i) {
    float ang = 2 * kPi * (float(i) + Range(i, 3, -0.3f, 0.3f)) / 9;
    float d = 0.15f + 0.7f * EaseOutCubic(Clamp01(t / 0.8f)) * Range(i, 4, 0.6f, 1.0f);
    p.Push(Affine2::Translate(std::cos(ang) * d, std::sin(ang) * d) * Affine2::Rotate(t * Range(i, 5, -9.0f, 9.0f)));
    p.Rect({0, 0}, {0.09f, 0.05f}, (i % 3 == 0 ? Palette::Grey() : BumperColors::Rubber()).Faded(fade));
    p.Pop();
  }
  p.Pop();
}

// A seat's lives plate (canvas units): its colour, a heart, and room for the number on the right.
void LivesPlate(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color c = TintOr(a, SeatColors::Red());
  p.RoundedRectShadow({0, 0}, s, s.y * 0.45f, p.ScreenDir({3, -5}), 8);
  p.OutlinedRoundedRect({0, 0}, s, s.y * 0.45f, c, 5);
  p.RoundedRect({0, s.y * 0.2f}, {s.x - 24, s.y * 0.2f}, s.y * 0.1f, Palette::White().WithAlpha(60));
  // A heart on the left.
  Vec2 h{-s.x * 0.25f, -s.y * 0.02f};
  float r = s.y * 0.18f;
  const Vec2 tip[3] = {h + Vec2{-r * 1.85f, r * 0.2f}, h + Vec2{r * 1.85f, r * 0.2f}, h + Vec2{0, -r * 1.9f}};
  p.OutlinedPolygon(tip, Palette::Pink(), 4);
  for (float side : {-1.0f, 1.0f}) p.OutlinedCircle(h + Vec2{side * r, r * 0.45f}, r * 1.05f, Palette::Pink(), 4);
  p.Polygon(tip, Palette::Pink());
  p.Circle(h + Vec2{-r * 1.0f, r * 0.8f}, r * 0.35f, Palette::White().WithAlpha(170));
}

// The menu card's window (pixels, y up): the rink with its cars and balls flying about.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0x2B2155), Color::Rgb(0x181234));
  float s = w.y / 11.0f;
  p.Push(Affine2::Scale(s));
  ArtParams arena;
  arena.size = {8.8f, 8.8f};
  arena.time = t;
  Arena(p, arena);
  for (float x : {-4.1f, 4.1f})
    for (float y : {-4.1f, 4.1f}) {
      ArtParams pil;
      pil.size = {1.8f, 1.8f};
      p.Push(Affine2::Translate(x, y));
      Pillar(p, pil);
      p.Pop();
    }
  static const int seats[4] = {0, 3, 1, 2};
  for (int side = 0; side < 4; ++side) {
    p.Push(Affine2::Rotate(kPi * 0.5f * float(side)) * Affine2::Translate(2.0f * std::sin(t * 1.4f + float(side)), -3.75f));
    ArtParams car;
    car.size = {1.4f, 0.9f};
    car.tint = SeatColors::Of(seats[side]);
    car.time = t;
    Car(p, car);
    p.Pop();
  }
  for (int i = 0; i < 3; ++i) {
    Vec2 b{2.8f * std::sin(t * (1.1f + 0.3f * float(i)) + float(i) * 2), 2.8f * std::cos(t * (0.9f + 0.2f * float(i)) + float(i))};
    ArtParams ball;
    ball.size = {0.7f, 0.7f};
    p.Push(Affine2::Translate(b));
    Ball(p, ball);
    p.Pop();
  }
  p.Pop();
}

}  // namespace

void RegisterBumperArt(Module& m) {
  m.Art("Card", Card);
  m.Art("Arena", Arena);
  m.Art("Pillar", Pillar);
  m.Art("Lane", Lane);
  m.Art("Wall", Wall);
  m.Art("Car", Car);
  m.Art("Ball", Ball);
  m.Art("Explosion", Explosion);
  m.Art("LivesPlate", eng::SeatShapes::OnCorner(LivesPlate));
}

}  // namespace pg::art
