// The flag game's pieces: a team flag flapping on its pole, the base pad in the team colour and its
// pulsing arrows, the spawn hatch that slides open when a tank comes up, the menu card and the map
// thumbnails.
#include "FlagArt.h"

#include "games/combat/tank/TankArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace pg::flagart {
using namespace eng;
using namespace eng::art;

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.045f;
const Color kInk = Palette::Outline();

// `apart`: the shadow and pole end a layer of their own, so a window keeps them while the cloth waves.
void DrawFlag(Painter& p, float s, Color c, float t, bool apart = false) {
  p.Ellipse(p.ScreenDir({0.06f, -0.05f}) * s, {s * 0.22f, s * 0.1f}, Palette::Shadow());
  p.OutlinedLine({0, -s * 0.05f}, {0, s * 0.95f}, s * 0.07f, Palette::Grey().Lighter(0.3f), kLine * 0.8f);
  if (apart) p.EndLayer();
  std::vector<Vec2> cloth;
  for (int k = 0; k <= 8; ++k) {
    float u = float(k) / 8;
    cloth.push_back({u * s * 0.75f, s * 0.92f - std::sin(u * 5 - t * 7) * s * 0.06f * u});
  }
  for (int k = 8; k >= 0; --k) {
    float u = float(k) / 8;
    cloth.push_back({u * s * 0.75f, s * 0.45f - std::sin(u * 5 - t * 7) * s * 0.06f * u});
  }
  p.Polyline(cloth, kLine * 2, kInk, true);
  p.Polygon(cloth, c);
  p.OutlinedStar({s * 0.33f, s * 0.68f}, s * 0.12f, s * 0.05f, 5, Palette::White(), kLine * 0.5f, kInk, 0);
  p.OutlinedCircle({0, s * 0.97f}, s * 0.07f, Palette::Gold(), kLine * 0.6f);
}

void Flag(Painter& p, const ArtParams& a) {
  DrawFlag(p, std::fabs(a.size.y), TintOr(a, SeatColors::Red()), a.time, true);
}

void Base(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color c = TintOr(a, SeatColors::Red());
  std::vector<Vec2> rim;
  Painter::RoundedRectPoints({0, 0}, s - Vec2{0.08f, 0.08f}, 0.2f, 4, &rim);
  p.RoundedRect({0, 0}, s, 0.2f, c.WithAlpha(60));
  p.Polyline(rim, 0.14f, kInk.WithAlpha(120), true);
  p.Polyline(rim, 0.08f, c, true);
  p.Ring({0, 0}, 0.42f, 0.5f, c.WithAlpha(160));
  p.Circle({0, 0}, 0.42f, Color::Lerp(c, Palette::White(), 0.6f).WithAlpha(90));
}

// Chevrons on a base pointing in, so a carrier sees where to go; they pulse, so they are a piece
// of their own over the still base, each side a layer of its own so the flag's still pole between
// them stays out of their bounds.
void BaseArrows(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color c = TintOr(a, SeatColors::Red());
  float pulse = 0.5f + 0.5f * std::sin(a.time * 2.5f);
  for (float side : {-1.0f, 1.0f}) {
    for (int k = 0; k < 2; ++k) {
      float x = side * (s.x * 0.5f - 0.25f - 0.22f * float(k));
      const Vec2 chev[3] = {{x, 0.18f}, {x - side * 0.15f, 0}, {x, -0.18f}};
      p.Polyline(chev, 0.07f, c.WithAlpha(uint8_t(120 + 100 * pulse)));
    }
    if (side < 0) p.EndLayer();
  }
}

void Door(Painter& p, const ArtParams& a) {
  // A hatch in the ground where the team's tanks come up: its two leaves slide apart while the
  // clip runs, showing the light below.
  float w = std::fabs(a.size.x), h = std::fabs(a.size.y);
  float open = 0;
  if (a.clip == "DoorsSpawnAnimation") {
    float t = a.clipTime;
    open = t < 0.3f ? t / 0.3f : t < 1.4f ? 1 : std::max(0.0f, 1 - (t - 1.4f) / 0.4f);
  }
  Color frame = Color::Rgb(0x4A5262), leaf = TintOr(a, Color::Rgb(0xF2C230));
  p.RoundedRectShadow({0, 0}, {w, h}, 0.1f, p.ScreenDir({0.05f, -0.06f}), 0.06f);
  p.OutlinedRoundedRect({0, 0}, {w, h}, 0.1f, frame, kLine);
  p.Rect({0, 0}, {w * 0.82f, h * 0.82f}, Color::Rgb(0x15121F));
  if (open > 0) p.Rect({0, 0}, {w * 0.8f * open, h * 0.8f}, Color::Rgb(0x8CF5FF, uint8_t(150 * open)));
  float lw = w * 0.41f * (1 - open);
  for (float side : {-1.0f, 1.0f}) {
    if (lw <= 0.01f) continue;
    Vec2 c{side * (w * 0.41f - lw * 0.5f), 0};
    p.Rect(c, {lw, h * 0.82f}, leaf);
    for (int k = 0; k < 3; ++k) {
      float y = -h * 0.3f + h * 0.3f * float(k);
      p.Line({c.x - lw * 0.45f, y - 0.05f}, {c.x + lw * 0.45f, y + 0.05f}, 0.06f, kInk.WithAlpha(150), false);
    }
  }
  for (int k = 0; k < 4; ++k) {
    float ang = float(k) * kPi * 0.5f + kPi * 0.25f;
    p.Circle(Vec2{std::cos(ang) * w, std::sin(ang) * h} * 0.43f, 0.035f, kInk.WithAlpha(160));
  }
}

void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0x94CC74), Color::Rgb(0x6FA85A));
  for (int side = 0; side < 2; ++side) {
    float x = (side == 0 ? -1.0f : 1.0f) * w.x * 0.36f;
    Color c = side == 0 ? SeatColors::Red() : SeatColors::Blue();
    p.Ellipse({x, -w.y * 0.18f}, {w.x * 0.12f, w.y * 0.12f}, c.WithAlpha(90));
    p.Push(Affine2::Translate({x - 6, -w.y * 0.2f}) * Affine2::Scale(w.y * 0.5f));
    DrawFlag(p, 1, c, t + float(side));
    p.Pop();
  }
  // A red tank racing home with the blue flag, a blue one on its tail.
  float u = std::fmod(t * 0.25f, 1.0f);
  float len = w.y * 0.26f;
  Vec2 carrier{w.x * 0.25f - u * w.x * 0.5f, w.y * 0.12f + std::sin(u * 6) * 6};
  p.Push(Affine2::Translate(carrier) * Affine2::Rotate(kPi) * Affine2::Scale(len));
  tankart::DrawTank(p, SeatColors::Red(), 1, t);
  p.Push(Affine2::Translate({-0.3f, 0.15f}) * Affine2::Scale(0.5f));
  DrawFlag(p, 1, SeatColors::Blue(), t * 1.5f);
  p.Pop();
  p.Pop();
  p.Push(Affine2::Translate(carrier + Vec2{len * 1.5f, -len * 0.5f}) * Affine2::Rotate(kPi + 0.3f) *
         Affine2::Scale(len));
  tankart::DrawTank(p, SeatColors::Blue(), 1, t);
  p.Pop();
}
}  // namespace

void Register(Module& m) {
  m.Art("Flag", Flag);
  m.Art("Base", Base);
  m.Art("BaseArrows", BaseArrows);
  m.Art("Door", Door);
  m.Art("Card", Card);
  m.Art("Map", [](Painter& p, const ArtParams& a) {
    tankart::DrawMapPreview(p, a.size, a.time, "TankFlag" + std::to_string(std::max(1, int(std::lround(a.value)))));
  });
}

}  // namespace pg::flagart
