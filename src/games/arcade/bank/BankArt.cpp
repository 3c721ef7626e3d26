// The bank robbery pieces: the bank's marble lobby with its open vault, the pavements, the city
// blocks the streets run under, the seats' getaway vans, the money bags (on the floor and carried),
// the sparkle of a grab, the coins a car knocks loose and the menu card. Registered as "Bank.<name>".
#include "BankArt.h"

#include "engine/render/LeanShapes.h"
#include "games/arcade/chicken/StreetArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace City {
constexpr Color Marble() { return Color::Rgb(0xF1ECE2); }
constexpr Color MarbleDark() { return Color::Rgb(0xC9BFAE); }
constexpr Color Paving() { return Color::Rgb(0xB9B7B0); }
constexpr Color PavingDark() { return Color::Rgb(0x9C9A93); }
constexpr Color Brick() { return Color::Rgb(0xB4553E); }
constexpr Color Roof() { return Color::Rgb(0x5B6478); }
constexpr Color Window() { return Color::Rgb(0x7FA6D8); }
constexpr Color Bag() { return Color::Rgb(0x8FB35A); }
constexpr Color BagDark() { return Color::Rgb(0x5E7E36); }
constexpr Color Gold() { return Color::Rgb(0xFFC531); }
}  // namespace City

// ---- ground ----

// The bank's lobby floor: marble squares, a gold border, the vault's round door lying open in the
// middle with gold bars stacked beside it; with `parts`, the plain marble and the rest are two
// layers (see Lobby).
void LobbyFloor(Painter& p, Vec2 s, bool parts) {
  if (s.x <= 0 || s.y <= 0) return;
  p.Rect({0, 0}, s, City::Marble());
  if (parts) p.EndLayer();
  const float tile = 0.78f;
  int cols = int(std::ceil(s.x / tile)), rows = int(std::ceil(s.y / tile));
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      // The last row and column are cut at the floor's edge.
      const Vec2 lo{-s.x * 0.5f + tile * float(i), -s.y * 0.5f + tile * float(j)};
      const Vec2 hi{std::min(lo.x + tile, s.x * 0.5f), std::min(lo.y + tile, s.y * 0.5f)};
      Vec2 c = (lo + hi) * 0.5f;
      if ((i + j) % 2) p.Rect(c, hi - lo, City::MarbleDark().WithAlpha(120));
      int id = i * 131 + j * 977;
      if (Hash(id, 1) < 0.5f) {
        Vec2 d{Range(id, 2, -0.3f, 0.3f), Range(id, 3, -0.3f, 0.3f)};
        p.Line(c - d, c + d * 0.4f, 0.018f, City::MarbleDark().Darker(0.1f).WithAlpha(130));
      }
    }
  for (float sy : {-1.0f, 1.0f}) {
    p.Rect({0, sy * (s.y * 0.5f - 0.06f)}, {s.x, 0.12f}, City::Gold().Darker(0.15f));
    p.Rect({0, sy * (s.y * 0.5f - 0.2f)}, {s.x, 0.04f}, City::Gold().WithAlpha(160));
  }
  // The vault door, swung open onto the floor.
  const float r = std::min(s.y * 0.3f, 0.9f);
  p.CircleShadow({0, 0}, r, p.ScreenDir({0.3f, -0.4f}) * (r * 0.15f), r * 0.3f);
  p.OutlinedCircle({0, 0}, r, Palette::Grey(), r * 0.06f);
  p.Ring({0, 0}, r * 0.72f, r * 0.86f, Palette::GreyDark());
  for (int k = 0; k < 12; ++k) {
    float ang = 2 * kPi * float(k) / 12;
    p.Circle(Vec2{std::cos(ang), std::sin(ang)} * (r * 0.93f), r * 0.04f, Palette::GreyDark());
  }
  p.OutlinedCircle({0, 0}, r * 0.3f, Palette::Grey().Lighter(0.2f), r * 0.04f);
  for (int k = 0; k < 3; ++k) {
    float ang = kPi * 2 / 3 * float(k) + 0.3f;
    p.OutlinedLine({0, 0}, Vec2{std::cos(ang), std::sin(ang)} * (r * 0.6f), r * 0.08f, Palette::Grey().Lighter(0.3f),
                   r * 0.03f);
  }
  p.Arc({0, 0}, r * 0.8f, kPi * 0.55f, kPi * 1.05f, r * 0.05f, Palette::White().WithAlpha(110), true);
  // Gold bars stacked at both sides of the door.
  for (float sx : {-1.0f, 1.0f})
    for (int k = 0; k < 3; ++k) {
      Vec2 c{sx * (r + 0.45f) + float(k % 2) * 0.12f * sx, -0.18f + 0.18f * float(k)};
      const Vec2 bar[4] = {c + Vec2{-0.2f, -0.07f}, c + Vec2{0.2f, -0.07f}, c + Vec2{0.15f, 0.07f}, c + Vec2{-0.15f, 0.07f}};
      p.OutlinedPolygon(bar, City::Gold(), 0.025f, City::Gold().Darker(0.5f));
      p.Line(c + Vec2{-0.1f, 0.03f}, c + Vec2{0.08f, 0.03f}, 0.02f, Palette::White().WithAlpha(150));
    }
}

// The lobby is the frame's bottom layer: the plain marble alone, and the rest a layer of its own
// that a window keeps in a texture, so the bottom texture is drawn again cheaply when a piece on it
// settles or starts to move.
void Lobby(Painter& p, const ArtParams& a) { LobbyFloor(p, {std::fabs(a.size.x), std::fabs(a.size.y)}, true); }

// Paving stones, a darker line along the kerb (at local +y when variant is 0, -y for 1).
void Sidewalk(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  p.Rect({0, 0}, s, City::Paving());
  const float stone = 0.6f;
  for (float x = -s.x * 0.5f; x < s.x * 0.5f; x += stone) p.Rect({x, 0}, {0.025f, s.y}, City::PavingDark());
  for (float y = -s.y * 0.5f; y < s.y * 0.5f; y += stone) p.Rect({0, y}, {s.x, 0.025f}, City::PavingDark());
  for (int i = 0; i < int(s.x * s.y); ++i) {
    Vec2 c{Range(i, 1, -0.5f, 0.5f) * s.x, Range(i, 2, -0.5f, 0.5f) * s.y};
    p.Circle(c, Range(i, 3, 0.02f, 0.05f), City::PavingDark().WithAlpha(120));
  }
}

// A city block seen from above: three roofs with their vents, windows along its street side (local +x).
void Block(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  p.Rect({0, 0}, s, City::Roof().Darker(0.25f));
  // Three buildings along the block: solar panels on one, a flat brick roof with skylights on the
  // middle one (the seats' scores sit over it), a water tank and air vents on the last.
  const int n = 3;
  const float h = s.y / float(n);
  const Color roofs[n] = {City::Roof(), City::Brick(), City::Roof().Lighter(0.15f)};
  for (int k = 0; k < n; ++k) {
    Vec2 c{0, -s.y * 0.5f + h * (float(k) + 0.5f)};
    Vec2 sz{s.x - 0.3f, h - 0.3f};
    p.RoundedRectShadow(c, sz, 0.1f, p.ScreenDir({0.1f, -0.15f}), 0.2f);
    p.OutlinedRoundedRect(c, sz, 0.1f, roofs[k], 0.05f);
    p.RoundedRect(c, sz - Vec2{0.3f, 0.3f}, 0.06f, roofs[k].Lighter(0.1f));
    p.Line(c + Vec2{-sz.x * 0.45f, sz.y * 0.42f}, c + Vec2{sz.x * 0.45f, sz.y * 0.42f}, 0.03f,
           Palette::White().WithAlpha(60));
    if (k == 0) {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
          Vec2 q = c + Vec2{(float(j) - 0.5f) * 0.75f - 0.15f, (float(i) - 1) * 0.7f};
          p.OutlinedRoundedRect(q, {0.6f, 0.5f}, 0.04f, Color::Rgb(0x2F4C8A), 0.025f);
          p.Line(q + Vec2{-0.25f, 0}, q + Vec2{0.25f, 0}, 0.015f, Color::Rgb(0x6F94D8));
          p.Line(q + Vec2{0, -0.2f}, q + Vec2{0, 0.2f}, 0.015f, Color::Rgb(0x6F94D8));
        }
    } else if (k == 1) {
      for (int i = 0; i < 4; ++i)
        p.OutlinedRoundedRect(c + Vec2{-0.25f, -1.05f + 0.7f * float(i)}, {0.5f, 0.3f}, 0.05f,
                              City::Window().Lighter(0.2f), 0.025f);
    } else {
      Vec2 tank = c + Vec2{-0.35f, 0.35f};
      p.CircleShadow(tank, 0.42f, p.ScreenDir({0.2f, -0.3f}), 0.15f);
      p.OutlinedCircle(tank, 0.42f, Color::Rgb(0x9A6B48), 0.04f);
      for (int r = 1; r <= 2; ++r) p.Ring(tank, 0.14f * float(r) - 0.01f, 0.14f * float(r) + 0.01f, Color::Rgb(0x7A4E32));
      for (int v = 0; v < 2; ++v) {
        Vec2 vc = c + Vec2{0.1f + 0.5f * float(v), -0.7f};
        p.OutlinedRoundedRect(vc, {0.38f, 0.32f}, 0.05f, Palette::Grey(), 0.03f);
        p.Circle(vc, 0.1f, Palette::GreyDark());
        p.Line(vc + Vec2{-0.08f, 0}, vc + Vec2{0.08f, 0}, 0.02f, Palette::Grey());
      }
    }
    // Windows along the street side.
    for (float y = c.y - sz.y * 0.4f; y < c.y + sz.y * 0.45f; y += 0.42f)
      p.OutlinedRoundedRect({sz.x * 0.5f - 0.12f, y}, {0.12f, 0.26f}, 0.03f, City::Window(), 0.02f);
  }
}

// The dark mouth where a street runs under a block (the street along local x, out to +x).
void Tunnel(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  // Darker the deeper in, a lamp on each side, the stone frame at the mouth.
  p.Rect({-s.x * 0.1f, 0}, {s.x * 0.8f, s.y}, Color::Rgb(0x15161E));
  p.GradientRect({s.x * 0.2f, 0}, {s.x * 0.2f, s.y}, Color::Rgb(0x2A2C38), Color::Rgb(0x2A2C38));
  p.OutlinedRoundedRect({s.x * 0.5f, 0}, {0.3f, s.y + 0.1f}, 0.08f, City::Brick().Darker(0.1f), 0.04f);
  for (float y = -s.y * 0.4f; y <= s.y * 0.4f; y += s.y * 0.2f)
    p.Line({s.x * 0.5f - 0.1f, y}, {s.x * 0.5f + 0.1f, y}, 0.02f, City::Brick().Darker(0.4f));
  for (float sy : {-1.0f, 1.0f}) {
    p.Circle({s.x * 0.3f, sy * s.y * 0.32f}, 0.12f, Color::Rgb(0xFFE9A0).WithAlpha(60));
    p.Circle({s.x * 0.3f, sy * s.y * 0.32f}, 0.06f, Color::Rgb(0xFFE9A0));
  }
}

// ---- homes ----

// A seat's getaway van seen from above in its parking bay, nose at +x and back doors open at -x, the
// bags brought in (`value`) piled in the back.
void Hideout(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color seat = TintOr(a, Palette::Grey());
  const float W = s.x, H = s.y, line = std::max(0.04f, H * 0.035f);
  const float dir = a.variant == 1 ? -1.0f : 1.0f;  // variant 1 noses left, its doors open to the right
  // A parking bay painted in the seat colour.
  p.RoundedRect({0, 0}, s, H * 0.12f, seat.WithAlpha(70));
  std::vector<Vec2> bay;
  Painter::RoundedRectPoints({0, 0}, s - Vec2{line, line}, H * 0.12f, 4, &bay);
  p.Polyline(bay, line * 1.2f, seat, true);
  // The van: cab at the nose, the cargo box open at the back.
  p.Push(Affine2::Scale(dir, 1));
  const Vec2 vc{W * 0.08f, 0};
  const Vec2 vs{W * 0.72f, H * 0.7f};
  p.RoundedRectShadow(vc, vs, H * 0.12f, p.ScreenDir({0.06f, -0.09f}), 0.15f);
  for (float sx : {-0.3f, 0.3f})
    for (float sy : {-1.0f, 1.0f})
      p.OutlinedRoundedRect(vc + Vec2{sx * vs.x, sy * vs.y * 0.5f}, {vs.x * 0.16f, H * 0.1f}, 0.03f, Color::Rgb(0x24222C),
                            line * 0.6f);
  p.OutlinedRoundedRect(vc, vs, H * 0.12f, seat, line);
  p.OutlinedRoundedRect(vc + Vec2{vs.x * 0.36f, 0}, {vs.x * 0.22f, vs.y * 0.9f}, H * 0.08f, seat.Darker(0.15f), line * 0.7f);
  p.OutlinedRoundedRect(vc + Vec2{vs.x * 0.3f, 0}, {vs.x * 0.08f, vs.y * 0.8f}, 0.03f, Color::Rgb(0x34466A), line * 0.6f);
  // The open back doors and the cargo floor.
  const Vec2 floor{vc.x - vs.x * 0.1f, 0};
  const Vec2 fs{vs.x * 0.62f, vs.y * 0.78f};
  p.RoundedRect(floor, fs, 0.05f, Color::Rgb(0x3B3A44));
  for (float sy : {-1.0f, 1.0f}) {
    Vec2 hinge{vc.x - vs.x * 0.5f, sy * vs.y * 0.45f};
    const Vec2 door[4] = {hinge, hinge + Vec2{-vs.x * 0.2f, sy * vs.y * 0.18f},
                          hinge + Vec2{-vs.x * 0.22f, sy * vs.y * 0.1f}, hinge + Vec2{-0.02f, -sy * 0.02f}};
    p.OutlinedPolygon(door, seat.Darker(0.1f), line * 0.7f);
  }
  p.Pop();
  // The bags brought in: one per point, stacked up, a tally for the rest (text stays readable,
  // so it is placed outside the mirror).
  int n = std::max(0, int(a.value + 0.5f));
  int shown = std::min(n, 6);
  for (int i = 0; i < shown; ++i) {
    Vec2 c{dir * (floor.x + fs.x * (0.3f - 0.22f * float(i % 3))), fs.y * (i / 3 ? 0.18f : -0.18f)};
    p.OutlinedCircle(c, H * 0.11f, City::Bag(), line * 0.7f, City::BagDark().Darker(0.4f));
    p.Text("$", c + Vec2{0, -H * 0.01f}, H * 0.12f, Caption(Color::Rgb(0xFFF3B0), City::BagDark(), H * 0.012f));
  }
  if (n > 6) {
    Vec2 b{-dir * W * 0.4f, H * 0.3f};
    p.OutlinedCircle(b, H * 0.16f, Palette::Gold(), line);
    p.Text(std::to_string(n), b, H * 0.18f, Caption(Palette::White(), Palette::Outline(), H * 0.025f));
  }
}

// ---- loot ----

// A bag; `swinging` (carried) curves to half a pixel, which its swing hides.
void BagShape(Painter& p, float r, float sway, bool swinging = false) {
  const float line = std::max(0.025f, r * 0.09f);
  p.Push(Affine2::Rotate(sway));
  if (swinging) {
    lean::OutlinedDisc(p, {0, -r * 0.15f}, {r * 0.78f, r * 0.78f}, City::Bag(), line, City::BagDark().Darker(0.4f));
    lean::Disc(p, {-r * 0.2f, r * 0.1f}, {r * 0.28f, r * 0.18f}, Palette::White().WithAlpha(70), 0.5f);
  } else {
    p.OutlinedCircle({0, -r * 0.15f}, r * 0.78f, City::Bag(), line, City::BagDark().Darker(0.4f));
    p.Ellipse({-r * 0.2f, r * 0.1f}, {r * 0.28f, r * 0.18f}, Palette::White().WithAlpha(70), 0.5f);
  }
  const Vec2 neck[4] = {{-r * 0.24f, r * 0.5f}, {r * 0.24f, r * 0.5f}, {r * 0.46f, r * 0.92f}, {-r * 0.46f, r * 0.92f}};
  p.OutlinedPolygon(neck, City::Bag(), line, City::BagDark().Darker(0.4f));
  p.Line({-r * 0.3f, r * 0.54f}, {r * 0.3f, r * 0.54f}, line * 1.4f, Color::Rgb(0x6B4A2E));
  p.Text("$", {0, -r * 0.18f}, r * 0.95f, Caption(Color::Rgb(0xFFF3B0), City::BagDark(), line * 0.9f));
  p.Pop();
}

// Now and then a glint on a bag's shoulder.
void BagGlint(Painter& p, float r, float t) {
  float tw = std::sin(t * 3.1f);
  if (tw > 0.3f) p.Star({r * 0.45f, r * 0.45f}, r * 0.3f * (tw - 0.3f), r * 0.06f, 4, Palette::White());
}

// A bag on the floor: drops in with a bounce when it appears, then glints now and then.
void Bag(Painter& p, const ArtParams& a) {
  const float r = MinSide(a) > 0 ? MinSide(a) * 0.5f : 0.3f;
  const float t = a.clipTime;
  float drop = t < 0.35f ? EaseOutBack(t / 0.35f, 2.4f) : 1;
  p.Ellipse({0, -r * 0.72f}, {r * 0.75f * drop, r * 0.22f * drop}, Palette::Shadow());
  p.Push(Affine2::Translate(0, (1 - drop) * r * 1.5f) * Affine2::Scale(std::max(0.05f, drop)));
  BagShape(p, r, 0);
  // The bag holds still once down; its glint comes and goes in a small layer of its own.
  p.EndLayer();
  BagGlint(p, r, a.time + t);
  p.Pop();
}

// Held out in front of a walker, swinging.
void CarriedBag(Painter& p, const ArtParams& a) {
  const float r = MinSide(a) > 0 ? MinSide(a) * 0.5f : 0.25f;
  BagShape(p, r, 0.25f * std::sin(a.time * 9), true);
}

// Gold sparkles where a bag was grabbed.
void Spark(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) > 0 ? MinSide(a) : 1.0f;
  const float t = Clamp01(a.clipTime / 0.6f);
  if (t >= 1) return;
  p.Push(Affine2::Scale(k));
  float ring = EaseOutCubic(t);
  lean::Band(p, {0, 0}, 0.2f + 0.25f * ring - 0.03f, 0.2f + 0.25f * ring, Palette::Gold().Faded(1 - t));
  for (int i = 0; i < 7; ++i) {
    float ang = 2 * kPi * float(i) / 7 + 0.4f;
    Vec2 c = Vec2{std::cos(ang), std::sin(ang)} * (0.1f + 0.35f * ring);
    p.Star(c, 0.1f * (1 - t) + 0.02f, 0.03f, 4, (i % 2 ? Palette::Gold() : Palette::White()).Faded(1 - t * t));
  }
  p.Pop();
}

// Coins flying: a bag grabbed, or knocked open by a car.
void Coins(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) > 0 ? MinSide(a) : 1.0f;
  const float t = Clamp01(a.clipTime / 0.8f);
  if (t >= 1) return;
  p.Push(Affine2::Scale(k));
  for (int i = 0; i < 8; ++i) {
    float ang = 2 * kPi * (float(i) + Range(i, 1, -0.3f, 0.3f)) / 8;
    float d = Range(i, 2, 0.25f, 0.5f) * EaseOutCubic(t);
    Vec2 c = Vec2{std::cos(ang), std::sin(ang)} * d + Vec2{0, 0.35f * std::sin(t * kPi) - 0.15f * t};
    float spin = std::fabs(std::cos(t * 14 + float(i)));
    p.SetOpacity(1 - SmoothStep(0.6f, 1.0f, t));
    lean::OutlinedDisc(p, c, {0.07f * std::max(0.25f, spin), 0.07f}, City::Gold(), 0.015f, City::Gold().Darker(0.5f));
  }
  p.SetOpacity(1);
  p.Pop();
}

// The menu card's window (pixels, y up): a robber runs off with a bag across the street, a police
// car coming.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (w.x <= 0 || w.y <= 0) return;
  const float t = a.time, px = w.y / 3.2f;
  const Vec2 W = w / px;
  p.Push(Affine2::Scale(px));
  p.Push(Affine2::Translate(0, W.y * 0.5f - 0.65f));
  LobbyFloor(p, {W.x, 1.3f}, false);
  p.Pop();
  ArtParams walk;
  walk.size = {W.x, W.y - 1.3f};
  p.Push(Affine2::Translate(0, -0.65f));
  Sidewalk(p, walk);
  p.Pop();
  const float mid = -0.55f;
  p.Push(Affine2::Translate(0, mid) * Affine2::Rotate(kPi * 0.5f));
  DrawStreet(p, {1.8f, W.x + 0.2f}, 2, true);
  p.Pop();
  for (int l = 0; l < 2; ++l) {
    // Cars cross and fade at the window's edges: nothing is drawn outside it.
    float u = std::fmod(t * (l ? 0.3f : 0.38f) + float(l) * 0.5f, 1.0f);
    float x = (l ? 0.5f - u : u - 0.5f) * (W.x - 1.7f);
    p.Push(Affine2::Translate(x, mid + (l ? 0.44f : -0.44f)) * Affine2::Rotate(l ? kPi * 0.5f : -kPi * 0.5f));
    p.SetOpacity(std::min(1.0f, std::min(u, 1 - u) * 8));
    DrawCar(p, {0.78f, 1.5f}, l ? 6 : 5, Color{0, 0, 0, 0}, t);
    p.Pop();
  }
  for (int i = 0; i < 2; ++i) {
    p.Push(Affine2::Translate(W.x * (0.2f + 0.18f * float(i)), W.y * 0.5f - 0.6f));
    BagShape(p, 0.28f, 0);
    BagGlint(p, 0.28f, t + float(i));
    p.Pop();
  }
  const float u = std::fmod(t * 0.35f, 1.0f);
  const bool back = u > 0.5f;
  float y = back ? 1.15f - (u - 0.5f) * 2 * 2.5f : -1.35f + u * 2 * 2.5f;
  p.Push(Affine2::Translate(-0.4f, y) * Affine2::Rotate(back ? kPi : 0));
  DrawWalker(p, 1.0f, SeatColors::Blue(), back ? 3 : 2, true, t);
  if (back) {
    p.Push(Affine2::Translate(0, 0.36f));
    BagShape(p, 0.22f, 0.25f * std::sin(t * 9));
    p.Pop();
  }
  p.Pop();
  p.Pop();
}

}  // namespace

void RegisterBankArt(Module& m) {
  m.Art("Card", Card);
  m.Art("Lobby", Lobby);
  m.Art("Sidewalk", Sidewalk);
  m.Art("Block", Block);
  m.Art("Tunnel", Tunnel);
  m.Art("Hideout", Hideout);
  m.Art("Bag", Bag);
  m.Art("CarriedBag", CarriedBag);
  m.Art("Spark", Spark);
  m.Art("Coins", Coins);
}

}  // namespace pg::art
