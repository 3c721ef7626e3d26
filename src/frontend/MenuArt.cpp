// The menu's backdrop, its choice buttons (player count, bots, modes, back) and the logos.
#include "ArtKit.h"
#include "FrontendArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace pg::art {
namespace {
using eng::Affine2;
using eng::ArtParams;

void MenuBackdrop(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  const Color top = TintOr(a, Color::Rgb(0x6A4BE0)), bottom = Color::Rgb(0x1E8BD6);
  p.GradientRect({0, 0}, s, top, bottom);
  // Sun rays from above the top edge. They hold still: turning, they would change the whole
  // backdrop, and a window would draw it again, with the cards over it, at every step.
  Vec2 sun{0, s.y * 0.62f};
  float R = std::max(s.x, s.y) * 1.1f;
  const int rays = 20;
  // The confetti and hills move in ten steps a second (the confetti drifts a few pixels a step): a
  // window keeps the backdrop, with the cards over it, in one texture and draws it again only
  // where they were and are.
  const float tRays = std::floor(a.time * 10.0f) / 10.0f;
  for (int i = 0; i < rays; i += 2) {
    float a0 = 2 * kPi * float(i) / float(rays);
    p.Pie(sun, R, a0, a0 + 2 * kPi / float(rays), Palette::White().WithAlpha(26), Palette::White().WithAlpha(0));
  }
  p.RadialGradientCircle(sun, s.y * 0.7f, Color::Rgb(0xFFD9FF, 90), Color::Rgb(0xFFD9FF, 0));
  // Confetti drifting up and turning; it wraps round, so the screen never empties.
  const Color colours[6] = {SeatColors::Red(),    SeatColors::Blue(), SeatColors::Green(),
                            SeatColors::Yellow(), Palette::Pink(),    Palette::Orange()};
  const int n = 46;
  for (int i = 0; i < n; ++i) {
    float speed = Range(i, 1, 12, 34);
    float y = std::fmod(Range(i, 2, 0, s.y + 200) + tRays * speed, s.y + 200) - s.y * 0.5f - 100;
    float x = Range(i, 3, -0.5f, 0.5f) * s.x + std::sin(tRays * Range(i, 4, 0.3f, 0.8f) + float(i)) * 24;
    float size = Range(i, 5, 10, 26);
    float spin = tRays * Range(i, 6, -1.2f, 1.2f) + float(i);
    Color c = colours[i % 6].WithAlpha(uint8_t(Range(i, 7, 90, 170)));
    p.Push(Affine2::Translate(x, y) * Affine2::Rotate(spin));
    switch (i % 4) {
      case 0:
        p.Circle({0, 0}, size * 0.5f, c);
        break;
      case 1:
        p.RoundedRect({0, 0}, {size, size * 0.55f}, size * 0.15f, c);
        break;
      case 2:
        p.Star({0, 0}, size * 0.6f, size * 0.28f, 5, c);
        break;
      default:
        p.Ring({0, 0}, size * 0.3f, size * 0.5f, c);
        break;
    }
    p.Pop();
  }
  // Two rolling hills along the bottom give the screen a floor.
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Vec2> hill;
    float base = -s.y * 0.5f + (layer == 0 ? 150 : 80), amp = layer == 0 ? 34 : 24;
    const int steps = 48;
    for (int k = 0; k <= steps; ++k) {
      float x = -s.x * 0.5f + s.x * float(k) / float(steps);
      hill.push_back({x, base + amp * std::sin(x * (layer == 0 ? 0.004f : 0.006f) + float(layer) * 2 + tRays * 0.15f)});
    }
    hill.push_back({s.x * 0.5f, -s.y * 0.5f});
    hill.push_back({-s.x * 0.5f, -s.y * 0.5f});
    p.Polygon(hill, layer == 0 ? Color::Rgb(0x1A5FB0, 150) : Color::Rgb(0x15468C, 200));
  }
}

// The player-count choice: a slab in the colour of the last seat taken, with that many cheering
// people in their seat colours and the number below them.
void PlayerCount(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  int n = std::clamp(int(std::lround(a.value)), 1, 4);
  Color fill = TintOr(a, SeatColors::Of(n - 1));
  Vec2 face = Slab(p, s, std::min(s.x, s.y) * 0.16f, fill, a.variant, a.time);
  Vec2 plateC = face + Vec2{0, s.y * 0.12f};
  Vec2 plate{s.x * 0.8f, s.y * 0.5f};
  p.OutlinedRoundedRect(plateC, plate, s.x * 0.1f, Palette::Cream(), std::max(3.0f, s.x * 0.015f), fill.Darker(0.45f));
  p.GradientRoundedRect(plateC + Vec2{0, -plate.y * 0.28f}, {plate.x * 0.9f, plate.y * 0.3f}, plate.y * 0.1f,
                        Palette::Cream(), Color::Rgb(0xF1DDB8));
  float h = std::min(plate.y * 0.8f, plate.x / (float(n) * 0.62f + 0.2f));
  float spacing = h * 0.62f;
  for (int i = 0; i < n; ++i) {
    float x = (float(i) - float(n - 1) * 0.5f) * spacing;
    float bob = a.variant == kDisabled ? 0 : std::fabs(std::sin(a.time * 3 + float(i) * 0.8f)) * h * 0.05f;
    Color body = a.variant == kDisabled ? Greyed(SeatColors::Of(i)) : SeatColors::Of(i);
    Figure(p, plateC + Vec2{x, -plate.y * 0.42f + bob}, h, body, a.time * 4 + float(i));
  }
  float size = s.y * 0.3f;
  p.Text(std::to_string(n), face + Vec2{0, -s.y * 0.3f}, size,
         Caption(Palette::White(), fill.Darker(0.6f), size * 0.1f));
}

// Bots or not: value 1 shows a robot joining, 0 a robot crossed out.
void BotChoice(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  bool yes = a.value > 0.5f;
  Color fill = TintOr(a, yes ? Color::Rgb(0x3DBE5A) : Color::Rgb(0xE8505B));
  Vec2 face = Slab(p, s, std::min(s.x, s.y) * 0.16f, fill, a.variant, a.time);
  float r = std::min(s.x, s.y);
  Vec2 c = face + Vec2{0, s.y * 0.1f};
  p.CircleShadow(c, r * 0.3f, p.ScreenDir({0, -1}) * 6, 14);
  p.OutlinedCircle(c, r * 0.3f, fill.Lighter(0.5f), 5, fill.Darker(0.5f));
  float bob = std::sin(a.time * 2.5f) * r * 0.015f;
  RobotHead(p, c + Vec2{0, -r * 0.02f + bob}, r * 0.36f, yes ? Palette::Grey().Lighter(0.35f) : Palette::Grey());
  if (yes) {
    // A plus badge: the robot joins the game.
    Vec2 b = c + Vec2{r * 0.24f, r * 0.2f};
    p.OutlinedCircle(b, r * 0.085f, Palette::Gold(), 4);
    p.RoundedRect(b, {r * 0.1f, r * 0.03f}, r * 0.015f, Palette::White());
    p.RoundedRect(b, {r * 0.03f, r * 0.1f}, r * 0.015f, Palette::White());
  } else {
    float k = r * 0.27f;
    p.Line(c + Vec2{-k, -k}, c + Vec2{k, k}, r * 0.07f, kInk);
    p.Line(c + Vec2{-k, -k}, c + Vec2{k, k}, r * 0.042f, Color::Rgb(0xFF3B4A));
    p.Ring(c, r * 0.3f - 4, r * 0.3f + 2, Color::Rgb(0xFF3B4A));
  }
}

// The mode-tab indicators, drawn over a tab: the selected one glows with a tick, the other dims.
void ModeOn(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  float pulse = 0.5f + 0.5f * std::sin(a.time * 3);
  std::vector<Vec2> ring;
  Painter::RoundedRectPoints({0, -4}, s + Vec2{16, 24}, s.y * 0.36f, 8, &ring);
  p.Polyline(ring, 10, kInk.Faded(0.6f), true);
  p.Polyline(ring, 6, Palette::Gold().Lighter(0.2f + 0.2f * pulse), true);
  Vec2 c{-s.x * 0.5f + s.y * 0.42f, 0};
  float r = s.y * 0.26f;
  p.OutlinedCircle(c, r, Color::Rgb(0x3DBE5A), 4);
  const Vec2 tick[3] = {c + Vec2{-r * 0.45f, 0}, c + Vec2{-r * 0.1f, -r * 0.38f}, c + Vec2{r * 0.5f, r * 0.38f}};
  p.Polyline(tick, r * 0.26f, Palette::White(), false, true);
}

void ModeOff(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  p.RoundedRect({0, 0}, s - Vec2{8, 8}, s.y * 0.28f, kNight.WithAlpha(95));
  Vec2 c{-s.x * 0.5f + s.y * 0.42f, 0};
  float r = s.y * 0.26f;
  p.Ring(c, r - 4, r + 2, kInk.WithAlpha(200));
  p.Circle(c, r - 4, Palette::White().WithAlpha(60));
}

// A round button with an arrow pointing back.
void RoundBack(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  float d = std::min(s.x, s.y);
  if (d <= 0) return;
  Vec2 face = Slab(p, {d, d}, d * 0.5f, TintOr(a, Palette::Orange()), a.variant, a.time);
  float k = d * 0.2f, line = d * 0.1f;
  const Vec2 arrow[3] = {face + Vec2{k * 0.2f, k}, face + Vec2{-k * 0.8f, 0}, face + Vec2{k * 0.2f, -k}};
  p.Polyline(arrow, line + 6, kInk, false, true);
  p.Line(face + Vec2{-k * 0.8f, 0}, face + Vec2{k * 1.1f, 0}, line + 6, kInk);
  p.Polyline(arrow, line, Palette::White(), false, true);
  p.Line(face + Vec2{-k * 0.8f, 0}, face + Vec2{k * 1.1f, 0}, line, Palette::White());
}

// Four people cheering round a golden "1-4" star: the game's emblem.
void HomeLogo(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  float t = a.time;
  Vec2 c{0, s.y * 0.08f};
  float R = s.y * 0.36f;
  p.RadialGradientCircle(c, R * 1.6f, Palette::Gold().Lighter(0.4f).WithAlpha(150), Palette::Gold().WithAlpha(0));
  for (int i = 0; i < 12; ++i) {
    float a0 = t * 0.3f + 2 * kPi * float(i) / 12;
    p.Pie(c, R * 1.7f, a0, a0 + kPi / 12, Palette::White().WithAlpha(60), Palette::White().WithAlpha(0));
  }
  float pop = 1 + 0.04f * std::sin(t * 3);
  p.Push(Affine2::Translate(c) * Affine2::Rotate(0.05f * std::sin(t * 1.3f)) * Affine2::Scale(pop));
  p.OutlinedStar({0, 0}, R, R * 0.72f, 12, Palette::Gold(), 7);
  p.RadialGradientCircle({0, 0}, R * 0.66f, Palette::Gold().Lighter(0.45f), Palette::GoldDark());
  p.Ring({0, 0}, R * 0.66f, R * 0.7f, Palette::GoldDark().Darker(0.2f));
  float size = R * 0.62f;
  p.Text("1-4", {0, -R * 0.02f}, size, Caption(Palette::White(), Palette::GoldDark().Darker(0.45f), size * 0.1f),
         R * 1.1f);
  p.Pop();
  const float xs[4] = {-2.05f, -1.3f, 1.3f, 2.05f};
  const int seats[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    float jump = std::fabs(std::sin(t * 3.2f + float(i) * 1.3f)) * s.y * 0.06f;
    float h = s.y * (i == 0 || i == 3 ? 0.42f : 0.5f);
    Figure(p, {xs[i] * R, -s.y * 0.42f + jump}, h, SeatColors::Of(seats[i]), t * 5 + float(i));
  }
}

// Four seat-coloured balls bouncing one after another.
void LoadingDots(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  float r = std::min(s.y * 0.3f, s.x * 0.09f);
  for (int i = 0; i < 4; ++i) {
    float ph = std::fmod(a.time * 2.2f - float(i) * 0.18f, 1.0f);
    if (ph < 0) ph += 1;
    float jump = ph < 0.5f ? std::sin(ph * 2 * kPi) * s.y * 0.35f : 0;
    Vec2 c{(float(i) - 1.5f) * s.x * 0.24f, -s.y * 0.15f + jump};
    p.Ellipse({c.x, -s.y * 0.45f}, {r * (1 - jump / s.y * 0.6f), r * 0.25f}, Palette::Shadow());
    p.OutlinedCircle(c, r, SeatColors::Of(i), std::max(2.0f, r * 0.16f));
    p.Circle(c + Vec2{-r * 0.3f, r * 0.3f}, r * 0.25f, Palette::White().WithAlpha(150));
  }
}

// A tablet lying on the table with a button in each corner and a player at each: one screen,
// up to four people.
void NoticeArt(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  float t = a.time;
  Vec2 tab{s.x * 0.56f, s.y * 0.56f};
  p.RoundedRectShadow({0, 0}, tab, 36, p.ScreenDir({0, -1}) * 12, 30);
  p.OutlinedRoundedRect({0, 0}, tab, 36, Color::Rgb(0x2F2A44), 6);
  p.GradientRoundedRect({0, 0}, tab - Vec2{44, 44}, 18, Color::Rgb(0x53B7F2), Color::Rgb(0x2E86D6));
  p.OutlinedCircle({0, 0}, tab.y * 0.26f, Color::Rgb(0xECCB8C), 4);
  p.Ring({0, 0}, tab.y * 0.2f, tab.y * 0.23f, Color::Rgb(0xD9B45A));
  const Vec2 corners[4] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  for (int i = 0; i < 4; ++i) {
    Vec2 k = corners[i];
    Vec2 b{k.x * (tab.x * 0.5f - 52), k.y * (tab.y * 0.5f - 52)};
    bool down = std::fmod(t * 1.5f + float(i) * 0.37f, 1.0f) < 0.3f;
    p.OutlinedCircle(b, 26, Color::Rgb(0x3B3552), 4);
    p.OutlinedCircle(b + Vec2{0, down ? -2.0f : 3.0f}, 19, SeatColors::Of(i), 3);
    Vec2 f{k.x * (tab.x * 0.5f + s.x * 0.1f), k.y * s.y * 0.22f - s.y * 0.2f};
    Figure(p, f, s.y * 0.32f, SeatColors::Of(i), t * 4 + float(i));
  }
}

// Five stars in an arc, twinkling in turn.
void RateStars(Painter& p, const ArtParams& a) {
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  for (int i = 0; i < 5; ++i) {
    float u = float(i) - 2;
    float tw = 1 + 0.12f * std::sin(a.time * 4 - float(i) * 0.9f);
    float r = s.y * (i == 2 ? 0.46f : 0.38f) * tw;
    Vec2 c{u * s.x * 0.19f, -std::fabs(u) * s.y * 0.1f + s.y * 0.05f};
    p.Push(Affine2::Translate(c) * Affine2::Rotate(0.15f * u));
    p.OutlinedStar({0, 0}, r, r * 0.5f, 5, Palette::Gold(), std::max(3.0f, r * 0.1f));
    p.Star({-r * 0.06f, r * 0.06f}, r * 0.6f, r * 0.3f, 5, Palette::Gold().Lighter(0.3f));
    p.Ellipse({-r * 0.2f, r * 0.28f}, {r * 0.12f, r * 0.07f}, Palette::White().WithAlpha(210), 0.6f);
    p.Pop();
  }
}

// A flat veil that dims what is behind a modal panel.
}  // namespace

void RegisterMenuArt(eng::Module& m) {
  m.Art("Backdrop", MenuBackdrop);
  m.Art("PlayerCount", PlayerCount);
  m.Art("BotChoice", BotChoice);
  m.Art("ModeOn", ModeOn);
  m.Art("ModeOff", ModeOff);
  m.Art("RoundBack", RoundBack);
  m.Art("HomeLogo", HomeLogo);
  m.Art("LoadingDots", LoadingDots);
  m.Art("NoticeArt", NoticeArt);
  m.Art("RateStars", RateStars);
}

}  // namespace pg::art
