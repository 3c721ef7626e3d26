// The air hockey pieces: the table with its rim and goal mouths, the mallets, the puck, the goals
// painted in each half, the side boards, the goal burst and the menu card. Registered as
// "Hockey.<name>".
#include "HockeyArt.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;
using lean::Band;
using lean::Disc;
using lean::DiscShadow;
using lean::OutlinedDisc;

namespace {

namespace HockeyColors {
constexpr Color Surface() { return Color::Rgb(0xEAF6FF); }
constexpr Color SurfaceEdge() { return Color::Rgb(0xC5E3F7); }
constexpr Color Rim() { return Color::Rgb(0x2B3A67); }
constexpr Color RimLight() { return Color::Rgb(0x4C64A8); }
constexpr Color Hole() { return Color::Rgb(0xA9CBE3); }
constexpr Color Puck() { return Color::Rgb(0x23263A); }
constexpr Color Board() { return Color::Rgb(0x2A2140); }
}  // namespace HockeyColors

constexpr float kLine = 0.05f;  // outline of world pieces: about 3 px at 1080p
// The table's measures, as the scene lays the walls out: surface half sizes, rim and goal mouths.
constexpr float kHalfW = 3.4f, kHalfL = 4.75f, kRim = 0.32f, kGoalHalf = 1.15f;

// The table's still surface at scale 1, as the scene places it: shadow, rim, ice and air holes.
void DrawTableBase(Painter& p) {
  const Vec2 outer{2 * (kHalfW + kRim), 2 * (kHalfL + kRim)};
  p.RoundedRectShadow({0, 0}, outer, 0.55f, p.ScreenDir({0.35f, -1}) * 0.22f, 0.35f);
  p.OutlinedRoundedRect({0, 0}, outer, 0.55f, HockeyColors::Rim(), kLine * 1.4f);
  p.RoundedRect({0, 0}, outer - Vec2{kRim * 0.6f, kRim * 0.6f}, 0.45f, HockeyColors::RimLight());
  p.GradientRoundedRect({0, 0}, {2 * kHalfW, 2 * kHalfL}, 0.3f, HockeyColors::Surface(), HockeyColors::SurfaceEdge());
  // Air holes in a grid.
  for (int j = -9; j <= 9; ++j)
    for (int i = -6; i <= 6; ++i) {
      Vec2 c{float(i) * 0.5f + (j % 2 == 0 ? 0.0f : 0.25f), float(j) * 0.5f};
      if (std::fabs(c.x) > kHalfW - 0.2f) continue;
      p.Circle(c, 0.03f, HockeyColors::Hole());
    }
}

// Over the surface: a faint shimmer drifting along it, the teams' ends, the centre line. With
// `layers`, the band and each end and the middle end layers of their own, so none of the still
// ones spans the whole table.
void DrawTableTop(Painter& p, float t, bool layers) {
  const float shimmer = std::fmod(t * 0.8f, 2 * kHalfL + 4) - kHalfL - 2;
  p.Rect({0, shimmer}, {2 * kHalfW - 0.2f, 0.5f}, Palette::White().WithAlpha(40));
  if (layers) p.EndLayer();
  // The teams' ends: creases in their colours in front of each mouth.
  const Color ends[2] = {SeatColors::Red(), SeatColors::Blue()};
  for (int k = 0; k < 2; ++k) {
    const float side = k == 0 ? -1.0f : 1.0f;
    const Vec2 mouth{0, side * kHalfL};
    p.Pie(mouth, 1.7f, side < 0 ? 0 : kPi, side < 0 ? kPi : 2 * kPi, ends[k].WithAlpha(46));
    p.Arc(mouth, 1.7f, side < 0 ? 0 : kPi, side < 0 ? kPi : 2 * kPi, 0.07f, ends[k].WithAlpha(200));
    p.Line({-kHalfW + 0.1f, side * (kHalfL - 2.6f)}, {kHalfW - 0.1f, side * (kHalfL - 2.6f)}, 0.06f,
           ends[k].WithAlpha(120), false);
    // The mouth: a dark slot cut through the rim.
    p.RoundedRect(mouth + Vec2{0, side * kRim * 0.5f}, {2 * kGoalHalf, kRim * 1.4f}, 0.1f, Palette::Outline());
    p.Rect(mouth + Vec2{0, side * 0.02f}, {2 * kGoalHalf - 0.1f, 0.06f}, ends[k]);
    if (layers) p.EndLayer();
  }
  // The centre line and circle.
  p.Line({-kHalfW, 0}, {kHalfW, 0}, 0.09f, Color::Rgb(0x6D8FB8), false);
  p.Ring({0, 0}, 1.0f, 1.08f, Color::Rgb(0x6D8FB8));
  p.Circle({0, 0}, 0.12f, Color::Rgb(0x6D8FB8));
}

// The whole table; with `layers`, the surface holds still in a layer of its own.
void DrawTable(Painter& p, float t, bool layers) {
  DrawTableBase(p);
  if (layers) p.EndLayer();
  DrawTableTop(p, t, layers);
}

// Variant 1: without the still surface, which the floor under it draws (see Floor).
void Table(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.y) / (2 * (kHalfL + kRim));
  if (k <= 0) return;
  p.Push(Affine2::Scale(k));
  if (a.variant == 1)
    DrawTableTop(p, a.time, true);
  else
    DrawTable(p, a.time, true);
  p.Pop();
}

// Size: the mallet's diameter. Variant 1: the glow of a hit.
void DrawMallet(Painter& p, float R, Color c, bool glow) {
  DiscShadow(p, {0, 0}, R, p.ScreenDir({0.3f, -1}) * (R * 0.25f), R * 0.3f);
  if (glow) Disc(p, {0, 0}, R * 1.3f, Palette::White().WithAlpha(150));
  OutlinedDisc(p, {0, 0}, R, c.Darker(0.2f), R * 0.09f);
  Band(p, {0, 0}, R * 0.62f, R * 0.9f, c);
  p.Arc({0, 0}, R * 0.78f, kPi * 0.55f, kPi * 0.95f, R * 0.1f, Palette::White().WithAlpha(140), true);
  // The handle's knob, raised and lit from above.
  DiscShadow(p, {0, 0}, R * 0.46f, p.ScreenDir({0.2f, -1}) * (R * 0.12f), R * 0.12f);
  OutlinedDisc(p, {0, 0}, R * 0.46f, c.Lighter(0.18f), R * 0.07f);
  Disc(p, p.ScreenDir({-0.3f, 0.35f}) * (R * 0.2f), R * 0.14f, Palette::White().WithAlpha(190));
}

void Mallet(Painter& p, const ArtParams& a) {
  const float R = MinSide(a) * 0.5f;
  if (R <= 0) return;
  DrawMallet(p, R, TintOr(a, SeatColors::Red()), a.variant == 1);
}

void DrawPuck(Painter& p, float R, bool glow) {
  DiscShadow(p, {0, 0}, R, p.ScreenDir({0.3f, -1}) * (R * 0.22f), R * 0.25f);
  if (glow) Disc(p, {0, 0}, R * 1.45f, Palette::Gold().WithAlpha(160));
  OutlinedDisc(p, {0, 0}, R, HockeyColors::Puck(), R * 0.1f);
  Band(p, {0, 0}, R * 0.55f, R * 0.68f, Color::Rgb(0x3E4463));
  p.Arc({0, 0}, R * 0.82f, kPi * 0.6f, kPi * 0.95f, R * 0.1f, Palette::White().WithAlpha(110), true);
}

void Puck(Painter& p, const ArtParams& a) {
  const float R = MinSide(a) * 0.5f;
  if (R > 0) DrawPuck(p, R, a.variant == 1);
}

// A team's goals painted large into its half (value), in its colour.
void Score(Painter& p, const ArtParams& a) {
  const float h = std::fabs(a.size.y);
  TextStyle st;
  st.color = TintOr(a, SeatColors::Red()).WithAlpha(90);
  st.outline = Palette::White().WithAlpha(120);
  st.outlinePx = h * 0.04f;
  // A faint puck-sized ring under the number keeps it readable on the ice's lines.
  p.Ring({0, 0}, h * 0.56f, h * 0.62f, TintOr(a, SeatColors::Red()).WithAlpha(40));
  p.Text(std::to_string(int(a.value)), {0, 0}, h, st);
}

// A side board: the two teams' goals (value: Red × 100 + Blue) over the clock (text). Variant 1:
// the last ten seconds, the clock red.
void Board(Painter& p, const ArtParams& a) {
  const Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (w.x <= 0) return;
  p.RoundedRectShadow({0, 0}, w, w.x * 0.12f, p.ScreenDir({0.2f, -1}) * (w.x * 0.04f), w.x * 0.06f);
  p.OutlinedRoundedRect({0, 0}, w, w.x * 0.12f, HockeyColors::Board().WithAlpha(230), kLine);
  const int v = int(a.value + 0.5f);
  const int goals[2] = {v / 100, v % 100};
  const Color team[2] = {SeatColors::Red(), SeatColors::Blue()};
  for (int k = 0; k < 2; ++k) {
    const Vec2 c{(k == 0 ? -1.0f : 1.0f) * w.x * 0.24f, w.y * 0.14f};
    p.OutlinedRoundedRect(c, {w.x * 0.4f, w.y * 0.5f}, w.x * 0.08f, team[k], kLine);
    TextStyle st = Caption(Palette::White(), Palette::Outline(), w.y * 0.03f);
    p.Text(std::to_string(goals[k]), c, w.y * 0.38f, st);
  }
  TextStyle clock = Caption(a.variant == 1 ? Color::Rgb(0xFF6B6B) : Palette::White(), Palette::Outline(), w.y * 0.02f);
  p.Text(a.text, {0, -w.y * 0.3f}, w.y * 0.24f, clock);
}

// The burst in a goal's mouth: rings and stars in the scoring team's colour.
void GoalBurst(Painter& p, const ArtParams& a) {
  const float k = MinSide(a) * 0.5f;
  const float u = Clamp01(a.clipTime / 0.9f);
  if (u >= 1 || k <= 0) return;
  const Color c = TintOr(a, SeatColors::Red());
  const float grow = EaseOutCubic(u), fade = 1 - u;
  p.Ring({0, 0}, k * (0.2f + 0.8f * grow), k * (0.3f + 0.85f * grow), c.Faded(fade));
  p.Ring({0, 0}, k * 0.6f * grow, k * (0.1f + 0.65f * grow), Palette::White().Faded(fade * 0.8f));
  for (int i = 0; i < 9; ++i) {
    const float ang = kPi * (0.08f + 0.84f * float(i) / 8);  // fanned out over the table
    const float d = k * (0.25f + Range(i, 1, 0.5f, 0.95f) * grow);
    p.OutlinedStar({std::cos(ang) * d, std::sin(ang) * d}, k * 0.16f * (1 - 0.5f * u), k * 0.07f, 5,
                   (i % 2 == 0 ? c : Palette::Gold()).Faded(fade), k * 0.025f, Palette::Outline().Faded(fade));
  }
}

// The rim's lower edge cut out of a strip of the floor that passes under the table (rim: the
// table's outline, its centre, half sizes and corner radius), so the strip can be drawn after the
// table and still look as if under it.
void StripUnderRim(Painter& p, Vec2 centre, Vec2 size, Color color, Vec2 rimCentre, Vec2 rimHalf, float rimR) {
  const float top = centre.y + size.y * 0.5f, bottom = centre.y - size.y * 0.5f;
  const float rimBottom = rimCentre.y - rimHalf.y;
  const float dip = top - rimBottom;  // how far the rim reaches down into the strip
  if (dip <= 0 || dip >= rimR || bottom >= rimBottom) {
    p.Rect(centre, size, color);
    return;
  }
  // The rim's lower edge, right to left, where it lies below the strip's top.
  const float flat = rimHalf.x - rimR;
  const float reach = flat + std::sqrt(rimR * rimR - (rimR - dip) * (rimR - dip));
  std::vector<Vec2> pts{
      {centre.x - size.x * 0.5f, bottom}, {centre.x + size.x * 0.5f, bottom}, {centre.x + size.x * 0.5f, top}};
  constexpr int kArc = 8;
  for (int side = 1; side >= -1; side -= 2)
    for (int i = 0; i <= kArc; ++i) {
      // Along a corner from where it crosses the strip's top to where the flat bottom starts, or back.
      float u = side > 0 ? float(i) / kArc : 1 - float(i) / kArc;
      float dx = (reach - flat) * (1 - u);
      float y = rimBottom + rimR - std::sqrt(std::max(rimR * rimR - dx * dx, 0.0f));
      pts.push_back({rimCentre.x + float(side) * (flat + dx), std::min(y, top)});
    }
  pts.push_back({centre.x - size.x * 0.5f, top});
  p.Polygon(pts, color);
}

// The arcade floor round the table: dark tiles with neon strips glowing in the teams' colours.
// Variant 1: the table's still surface lies on it, its centre `value` units below the floor's, so
// the two are one still layer under the pulsing strips.
void Floor(Painter& p, const ArtParams& a) {
  const Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  p.GradientRect({0, 0}, w, Color::Rgb(0x1D3B6B), Color::Rgb(0x10223F));
  const float tile = 1.2f;
  for (int j = 0; j * tile < w.y + tile; ++j)
    for (int i = 0; i * tile < w.x + tile; ++i) {
      if ((i + j) % 2) continue;
      Vec2 c{-w.x * 0.5f + (float(i) + 0.5f) * tile, -w.y * 0.5f + (float(j) + 0.5f) * tile};
      p.Rect(c, {tile, tile}, Palette::White().WithAlpha(10));
    }
  const float pulse = 0.5f + 0.5f * std::sin(a.time * 2.0f);
  const Color team[2] = {SeatColors::Red(), SeatColors::Blue()};
  auto stripY = [&](int k) { return (k == 0 ? -1.0f : 1.0f) * w.y * 0.5f; };
  if (a.variant != 1) {
    // The tiles stay still; only the strips pulse, in a thin layer of their own.
    p.EndLayer();
    for (int k = 0; k < 2; ++k) {
      if (k > 0) p.EndLayer();
      p.Rect({0, stripY(k)}, {w.x, 0.5f}, team[k].WithAlpha(uint8_t(60 + 50 * pulse)));
      p.Rect({0, stripY(k)}, {w.x, 0.16f}, team[k].WithAlpha(200));
    }
    return;
  }
  // With the table: the strips at their faintest and their bright cores lie under it in the still
  // layer; the pulse over that, in one colour, adds up to the same glow (a layer of alpha x over
  // one of alpha m is alpha 1 - (1 - m)(1 - x)), and leaves out what the rim covers.
  constexpr float kFaint = 60.0f / 255, kPulse = 50.0f / 255;
  for (int k = 0; k < 2; ++k) {
    p.Rect({0, stripY(k)}, {w.x, 0.5f}, team[k].WithAlpha(60));
    p.Rect({0, stripY(k)}, {w.x, 0.16f}, team[k].WithAlpha(200));
  }
  const Vec2 tableAt{0, -a.value};
  p.Push(Affine2::Translate(tableAt));
  DrawTableBase(p);
  p.Pop();
  p.EndLayer();
  const float line = kLine * 1.4f;  // the rim's outline, half of it outside the rim
  const Vec2 rimHalf{kHalfW + kRim + line * 0.5f, kHalfL + kRim + line * 0.5f};
  const float extra = kPulse * pulse / (1 - kFaint);
  for (int k = 0; k < 2; ++k) {
    // Each strip a layer of its own: together they would span the whole screen.
    if (k > 0) p.EndLayer();
    // Mirrored, the top strip meets the table's top edge as the bottom one meets its bottom.
    const float s = k == 0 ? 1.0f : -1.0f;
    p.Push(Affine2::Scale(1, s));
    StripUnderRim(p, {0, stripY(k) * s}, {w.x, 0.5f}, team[k].WithAlpha(uint8_t(extra * 255 + 0.5f)),
                  {tableAt.x, tableAt.y * s}, rimHalf, 0.55f + line * 0.5f);
    p.Pop();
  }
}

// The menu card: a rally on a small table, the puck gliding between two mallets.
void Card(Painter& p, const ArtParams& a) {
  const Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0x3FA9F5), Color::Rgb(0x1E6FB8));
  // The table lies across the card: the Red end on the left, Blue on the right.
  const float k = std::min(w.x / (2 * (kHalfL + kRim) + 1.2f), w.y / (2 * (kHalfW + kRim) + 0.6f));
  p.Push(Affine2::Rotate(-kPi * 0.5f) * Affine2::Scale(k));
  DrawTable(p, t, false);
  // A rally: the puck runs along a zigzag between the two ends.
  const float phase = std::fmod(t * 0.45f, 1.0f);
  const float y = -3.6f + 7.2f * (phase < 0.5f ? phase * 2 : 2 - phase * 2);
  const float x = 2.2f * std::sin(t * 2.2f);
  const float redY = -3.9f + 0.5f * EaseOutCubic(1 - Clamp01(std::fabs(y + 3.4f)));
  const float blueY = 3.9f - 0.5f * EaseOutCubic(1 - Clamp01(std::fabs(y - 3.4f)));
  p.Push(Affine2::Translate(x * 0.8f, redY));
  DrawMallet(p, 0.55f, SeatColors::Red(), std::fabs(y + 3.4f) < 0.3f);
  p.Pop();
  p.Push(Affine2::Translate(-x * 0.6f, blueY));
  DrawMallet(p, 0.55f, SeatColors::Blue(), std::fabs(y - 3.4f) < 0.3f);
  p.Pop();
  p.Push(Affine2::Translate(x * 0.3f, y));
  DrawPuck(p, 0.34f, false);
  p.Pop();
  p.Pop();
}

}  // namespace

void RegisterHockeyArt(Module& m) {
  m.Art("Card", Card);
  m.Art("Table", Table);
  m.Art("Floor", Floor);
  m.Art("Mallet", Mallet);
  m.Art("Puck", Puck);
  m.Art("Score", Score);
  m.Art("Board", Board);
  m.Art("GoalBurst", GoalBurst);
}

}  // namespace pg::art
