// HUD pieces, drawn in canvas units (1 unit = 1 pixel of a 1920x1080 reference screen).
#include "ArtPieces.h"
#include "ArtRegistry.h"
#include "ArtUtil.h"

#include <cmath>
#include <string>
#include <vector>

namespace eng::art {
namespace {

// Outline thickness that suits a piece of this size.
float LineFor(float minSide) { return std::clamp(minSide * 0.05f, 3.0f, 8.0f); }

// Stacks shadow, dark card, lighter face and rim light. Corner radius and line follow the shorter
// side within limits, so a 600 by 400 panel gets r = 40 and line = 7 rather than 10. A panel with
// a zero side draws nothing.
void Panel(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  const Color fill = TintOr(a, Palette::Cream());
  float r = std::clamp(m * 0.1f, 10.0f, 44.0f), line = std::clamp(m * 0.025f, 3.0f, 7.0f);
  p.RoundedRectShadow({0, 0}, s, r, p.ScreenDir({0, -1}) * std::max(6.0f, m * 0.035f), std::max(16.0f, m * 0.09f));
  p.OutlinedRoundedRect({0, 0}, s, r, fill.Darker(0.12f), line);
  // A lighter face inset from a darker lip reads as a thick card.
  Vec2 face = s - Vec2{line * 2.2f, line * 3.4f};
  // The face is lifted by 0.6 line within its inset, which leaves 1.1 line of dark card above it
  // and 2.3 below, the visible lip.
  p.GradientRoundedRect({0, line * 0.6f}, face, r - line, fill.Lighter(0.1f), fill);
  std::vector<Vec2> rim;
  Painter::RoundedRectPoints({0, line * 0.6f}, face - Vec2{line, line}, r - line * 1.5f, 6, &rim);
  p.Polyline(rim, line * 0.6f, Palette::White().WithAlpha(90), true);
}

// A flat veil over the screen (behind game-over cards): just the tint, alpha included.
void Dim(Painter& p, const ArtParams& a) {
  // TintOr treats alpha 0 as no tint, so a fully transparent tint gives the Shadow colour, not an
  // invisible veil.
  p.Rect({0, 0}, {std::fabs(a.size.x), std::fabs(a.size.y)}, TintOr(a, Palette::Shadow()));
}

// Draws a raised key from back to front: shadow, focus ring, outline, base, face, gloss and
// caption. variant 1 is pressed, 2 is focused, and other values give the resting look. The base
// hangs below the nominal size, so the button needs depth more room than size.y.
void DrawButton(Painter& p, const ArtParams& a, Color fill) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  const bool pressed = a.variant == 1, focused = a.variant == 2;
  float r = std::min(m * 0.32f, 40.0f), line = LineFor(m);
  float depth = m * 0.13f;
  float lift = pressed ? depth * 0.75f : 0;  // the face sinks onto its base when pressed
  // The box grows by depth and its centre drops by half of that, so the top edge stays at s.y / 2
  // and only the bottom moves. With s.y = 100 as the shorter side, depth is 13 and a pressed face
  // sinks 9.75.
  Vec2 full{s.x, s.y + depth};
  Vec2 fullC{0, -depth * 0.5f};
  p.RoundedRectShadow(fullC, full, r, p.ScreenDir({0, -1}) * (pressed ? m * 0.03f : m * 0.08f), m * 0.2f);
  if (focused) {
    float pulse = 0.5f + 0.5f * std::sin(a.time * 6.0f);
    // The margin is fixed in canvas units and does not scale with the button; it swings between 10
    // and 14 about once a second.
    float grow = 10 + 4 * pulse;
    std::vector<Vec2> ring;
    Painter::RoundedRectPoints(fullC, full + Vec2{grow * 2, grow * 2}, r + grow, 8, &ring);
    p.Polyline(ring, line * 2.4f, Palette::Outline().Faded(0.6f), true);
    p.Polyline(ring, line * 1.3f, Palette::Gold().Lighter(0.35f * pulse), true);
  }
  // Outline and base lie half a line outside and inside the same edge, so a border one line wide
  // shows.
  p.RoundedRect(fullC, full + Vec2{line, line}, r + line * 0.5f, Palette::Outline());
  p.RoundedRect(fullC, full - Vec2{line, line}, r - line * 0.5f, fill.Darker(0.38f));
  Vec2 faceC{0, -lift};
  Vec2 face = s - Vec2{line, line};
  p.RoundedRect(faceC + Vec2{0, -line * 0.35f}, face, r - line * 0.5f, fill.Darker(0.55f));
  p.GradientRoundedRect(faceC, face, r - line * 0.5f, pressed ? fill.Darker(0.05f) : fill.Lighter(0.18f),
                        pressed ? fill.Darker(0.15f) : fill);
  // Gloss across the upper half.
  Vec2 gloss{face.x - r * 0.9f, face.y * 0.34f};
  if (gloss.x > 0) {
    p.RoundedRect(faceC + Vec2{0, face.y * 0.24f}, gloss, gloss.y * 0.5f,
                  Palette::White().WithAlpha(pressed ? 40 : 75));
  }
  if (!a.text.empty()) {
    // The smaller limit wins: a 300 by 100 button gets 42, a 60 by 100 one gets 30. Placed from
    // faceC, the caption sinks with the face.
    float size = std::min(s.y * 0.42f, s.x * 0.5f);
    p.Text(a.text, faceC + Vec2{0, -s.y * 0.02f}, size, Caption(Palette::White(), fill.Darker(0.6f), size * 0.09f),
           face.x * 0.84f);
  }
}

void Button(Painter& p, const ArtParams& a) { DrawButton(p, a, TintOr(a, SeatColors::Blue())); }

// Banner, WinBanner and DrawBanner fill this by position, and every field is a Color, so
// reordering the fields would swap colours without a compile error.
struct RibbonColors {
  Color band, tail, fold, text, textOutline;
};

// A ribbon banner with an arched band in front and notched tails folded behind it.
void DrawRibbon(Painter& p, Vec2 s, const RibbonColors& c, std::string_view text) {
  float W = std::fabs(s.x), H = std::fabs(s.y);
  if (W <= 0 || H <= 0) return;
  float line = LineFor(H);
  float half = W * 0.39f, arch = H * 0.14f;
  // A parabola that is arch high in the middle and zero at x = ±half. Both edges of the band add
  // it, so the band stays H tall all along. For W = 1000 and H = 200, half is 390, arch is 28 and
  // archY(195) is 21.
  auto archY = [&](float x) { return arch * (1 - (x / half) * (x / half)); };
  float tailIn = half - W * 0.07f, tailOut = W * 0.5f, notch = W * 0.045f;
  float tailH = H * 0.74f, tailY = -H * 0.3f;
  p.RoundedRectShadow({0, -H * 0.05f}, {W * 0.96f, H * 1.15f}, H * 0.2f, p.ScreenDir({0, -1}) * (H * 0.12f), H * 0.35f);
  // Tails and folds come before the band, which then covers the tails' inner ends, 7% of W inside
  // its own. side mirrors the points to the left.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 tail[5] = {{tailIn * side, tailY + tailH * 0.5f},
                          {tailOut * side, tailY + tailH * 0.5f},
                          {(tailOut - notch) * side, tailY},
                          {tailOut * side, tailY - tailH * 0.5f},
                          {tailIn * side, tailY - tailH * 0.5f}};
    p.OutlinedPolygon(tail, c.tail, line);
    p.Line({(tailIn + line) * side, tailY + tailH * 0.3f}, {(tailOut - notch * 0.9f) * side, tailY + tailH * 0.3f},
           line * 0.9f, c.tail.Lighter(0.25f), true);
    // The fold where the band turns back into the tail.
    const Vec2 fold[3] = {{half * side, -H * 0.5f},
                          {half * side, tailY - tailH * 0.5f},
                          {tailIn * side, tailY - tailH * 0.5f + line * 0.2f}};
    p.OutlinedPolygon(fold, c.fold, line);
  }
  std::vector<Vec2> band;
  const int n = 16;
  // The top edge runs left to right and the bottom one right to left, so the 34 points form one
  // closed outline that does not cross itself.
  for (int i = 0; i <= n; ++i) {
    float x = -half + 2 * half * float(i) / float(n);
    band.push_back({x, H * 0.5f + archY(x)});
  }
  for (int i = n; i >= 0; --i) {
    float x = -half + 2 * half * float(i) / float(n);
    band.push_back({x, -H * 0.5f + archY(x)});
  }
  p.Polygon(band, c.band);
  // Lit top edge and a shaded bottom edge follow the arch.
  std::vector<Vec2> edge;
  for (int i = 1; i < n; ++i) {
    float x = -half + 2 * half * float(i) / float(n);
    edge.push_back({x, H * 0.5f + archY(x) - H * 0.13f});
  }
  p.Polyline(edge, H * 0.07f, c.band.Lighter(0.35f), false, true);
  edge.clear();
  for (int i = 0; i <= n; ++i) {
    float x = -half + 2 * half * float(i) / float(n);
    edge.push_back({x, -H * 0.5f + archY(x) + H * 0.06f});
  }
  // At 0.12 H wide and centred 0.06 H above the bottom edge, the shade just reaches that edge. The
  // outline comes after both strokes so that it lies over them.
  p.Polyline(edge, H * 0.12f, c.band.Darker(0.15f), false, false);
  p.Polyline(band, line, Palette::Outline(), true);
  if (!text.empty()) {
    float size = H * 0.5f;
    p.Text(text, {0, archY(0) * 0.75f}, size, Caption(c.text, c.textOutline, size * 0.1f), half * 1.7f);
  }
}

void Banner(Painter& p, const ArtParams& a) {
  Color band = TintOr(a, SeatColors::Red());
  DrawRibbon(p, a.size, {band, band.Darker(0.25f), band.Darker(0.5f), Palette::White(), band.Darker(0.6f)}, a.text);
}

// Works in a unit box scaled by s, so unequal sides stretch strokes and circles too. The outer
// balls reach 0.575 from the centre before their outline, so the crown ends up wider than s.x.
void CrownShape(Painter& p, Vec2 s, Color gold) {
  p.Push(Affine2::Scale(s.x, s.y));
  const float line = 0.055f;
  const Vec2 body[7] = {{-0.42f, -0.24f}, {0.42f, -0.24f}, {0.5f, 0.24f}, {0.22f, 0.02f},
                        {0.0f, 0.34f},    {-0.22f, 0.02f}, {-0.5f, 0.24f}};
  const Vec2 balls[3] = {{-0.5f, 0.27f}, {0.0f, 0.38f}, {0.5f, 0.27f}};
  // Outlines of every part first, so the crown has one outline round its whole silhouette.
  p.Polyline(body, line * 2, Palette::Outline(), true);
  // Half of the stroke above lies inside the body and is later covered by gold, hence line * 2.
  // Balls and base band are grown by line on each side to match.
  p.Polygon(body, Palette::Outline());
  for (Vec2 b : balls) p.Circle(b, 0.075f + line, Palette::Outline());
  p.RoundedRect({0, -0.27f}, Vec2{0.94f, 0.2f} + Vec2{line * 2, line * 2}, 0.06f + line, Palette::Outline());
  p.Polygon(body, gold);
  // Takes body points 2 to 4, the right tip, the dip and the middle tip, so this highlight depends
  // on the order of body.
  p.Polyline(std::span<const Vec2>(body + 2, 3), 0.05f, gold.Lighter(0.35f), false, true);
  const Vec2 shine[4] = {{-0.36f, -0.14f}, {-0.3f, -0.14f}, {-0.4f, 0.14f}, {-0.44f, 0.1f}};
  p.Polygon(shine, Palette::White().WithAlpha(150));
  for (Vec2 b : balls) {
    p.Circle(b, 0.075f, gold);
    p.Circle(b + Vec2{-0.022f, 0.022f}, 0.028f, Palette::White().WithAlpha(200));
  }
  p.GradientRoundedRect({0, -0.27f}, {0.94f, 0.2f}, 0.06f, gold.Lighter(0.1f), Palette::GoldDark());
  const Color gems[3] = {SeatColors::Red(), SeatColors::Green(), SeatColors::Blue()};
  for (int i = 0; i < 3; ++i) {
    Vec2 c{-0.28f + 0.28f * float(i), -0.27f};
    if (i == 1) {
      p.Push(Affine2::Translate(c) * Affine2::Rotate(kPi * 0.25f));
      p.OutlinedRoundedRect({0, 0}, {0.1f, 0.1f}, 0.015f, gems[i], 0.03f);
      p.Pop();
    } else {
      p.OutlinedCircle(c, 0.052f, gems[i], 0.03f);
    }
    p.Circle(c + Vec2{-0.015f, 0.015f}, 0.015f, Palette::White().WithAlpha(220));
  }
  const Vec2 gem[4] = {{0, 0.18f}, {0.055f, 0.1f}, {0, 0.02f}, {-0.055f, 0.1f}};
  p.OutlinedPolygon(gem, SeatColors::Red(), 0.03f);
  p.Pop();
}

void Crown(Painter& p, const ArtParams& a) { CrownShape(p, a.size, TintOr(a, Palette::Gold())); }

// line is passed in because the callers need different floors: Star uses 0.02, which matters for r
// below 0.2, while WinBanner uses 2.
void StarShape(Painter& p, float r, Color gold, float line) {
  p.OutlinedStar({0, 0}, r, r * 0.5f, 5, gold, line);
  p.Star({-r * 0.06f, r * 0.06f}, r * 0.62f, r * 0.3f, 5, gold.Lighter(0.3f));
  p.Ellipse({-r * 0.2f, r * 0.28f}, {r * 0.11f, r * 0.07f}, Palette::White().WithAlpha(210), 0.6f);
}

void Star(Painter& p, const ArtParams& a) {
  float r = MinSide(a) * 0.5f;
  if (r <= 0) return;
  StarShape(p, r, TintOr(a, Palette::Gold()), std::max(r * 0.1f, 0.02f));
}

void WinBanner(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  Color band = TintOr(a, SeatColors::Yellow());
  // Light rays turning slowly behind everything.
  Vec2 c{0, H * 0.25f};
  float R = std::max(W * 0.5f, H * 1.6f);
  const Color glow = Palette::Gold().Lighter(0.3f);
  p.RadialGradientCircle(c, R * 0.8f, glow.WithAlpha(170), glow.WithAlpha(0));
  const int rays = 14;
  for (int i = 0; i < rays; ++i) {
    float t = a.time * 0.35f + 2 * kPi * float(i) / float(rays);
    // Each ray fills half of its 1/14 slot, leaving gaps as wide as the rays. Long and short rays
    // alternate, which needs an even count. At 0.35 radians a second, a full turn takes about 18
    // seconds.
    p.Pie(c, R * (i % 2 ? 0.75f : 0.95f), t, t + kPi / float(rays), glow.WithAlpha(i % 2 ? 150 : 200),
          glow.WithAlpha(0));
  }
  DrawRibbon(p, a.size, {band, band.Darker(0.25f), band.Darker(0.5f), Palette::White(), band.Darker(0.6f)}, a.text);
  // The crown sits on the band; stars twinkle at its sides.
  p.Push(Affine2::Translate(0, H * 0.5f + H * 0.14f + H * 0.33f) * Affine2::Rotate(0.06f * std::sin(a.time * 2.0f)));
  // The centre at 0.97 H includes the 0.14 H arch of DrawRibbon, so a change to arch there needs
  // the same change above. The band's top is at 0.64 H in the middle, and the crown's lower rim
  // overlaps it.
  CrownShape(p, {H * 1.15f, H * 0.95f}, Palette::Gold());
  p.Pop();
  const Vec2 spots[4] = {
      {-W * 0.36f, H * 0.95f}, {W * 0.36f, H * 0.95f}, {-W * 0.2f, H * 1.2f}, {W * 0.22f, H * 1.18f}};
  for (int i = 0; i < 4; ++i) {
    float tw = 0.75f + 0.25f * std::sin(a.time * 4.0f + float(i) * 1.7f);
    p.Push(Affine2::Translate(spots[i]) * Affine2::Rotate(0.3f * std::sin(a.time + float(i))));
    StarShape(p, H * (i < 2 ? 0.28f : 0.18f) * tw, Palette::Gold(), std::max(H * 0.04f, 2.0f));
    p.Pop();
  }
}

// Uses fixed pale greys with dark lettering and ignores the tint, unlike Banner and WinBanner.
void DrawBanner(Painter& p, const ArtParams& a) {
  const Color band = Color::Rgb(0xEEF1F6);
  DrawRibbon(p, a.size, {band, Color::Rgb(0xBFC7D3), Color::Rgb(0x8A94A3), Palette::GreyDark(), Palette::White()},
             a.text);
}

// Pops in until 0.35 seconds, holds until 0.85, then swells and fades until 1.2; outside that
// window nothing is drawn. A width of 1 or less, such as the default size, gives a diameter of
// 320.
void Countdown(Painter& p, const ArtParams& a) {
  float D = std::fabs(a.size.x) > 1 ? std::fabs(a.size.x) : 320.0f;
  float t = a.clipTime;
  if (t < 0 || t > 1.2f) return;
  // Rounds to the nearest digit: 2.6 shows a red 3, 0.4 a green GO!. A given text replaces the
  // caption only; the colour still follows value.
  int digit = int(std::lround(a.value));
  std::string text = !a.text.empty() ? std::string(a.text) : digit >= 1 ? std::to_string(digit) : std::string("GO!");
  const Color color = digit >= 3   ? SeatColors::Red()
                      : digit == 2 ? Palette::Orange()
                      : digit == 1 ? Palette::Gold()
                                   : SeatColors::Green();
  // Pop in with an overshoot, hold, then swell and fade out.
  float scale = t < 0.35f ? EaseOutBack(t / 0.35f) : 1.0f;
  float fade = 1.0f;
  if (t > 0.85f) {
    // u runs from 0 to 1 over the last 0.35 seconds; at t = 1.025 it is 0.5, giving scale 1.31 and
    // opacity 0.75.
    float u = (t - 0.85f) / 0.35f;
    scale = 1 + 0.35f * EaseOutCubic(u);
    fade = 1 - u * u;
  }
  // At t = 0 the pop starts from scale 0. Returning before Push skips that collapsed transform and
  // keeps Push and Pop paired.
  if (scale <= 0.01f) return;
  float spin = 0.35f * (1 - EaseOutCubic(t / 0.45f));
  p.Push(Affine2::Rotate(spin) * Affine2::Scale(scale * D));
  p.SetOpacity(fade);
  float line = 0.022f;
  p.CircleShadow({0, 0}, 0.46f, p.ScreenDir({0, -1}) * 0.04f, 0.1f);
  // Burst lines flash out as it lands.
  float flash = 1 - SmoothStep(0.1f, 0.42f, t);
  for (int i = 0; i < 10 && flash > 0; ++i) {
    float ang = 2 * kPi * float(i) / 10.0f + 0.3f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    float r0 = 0.56f + 0.1f * (1 - flash);
    p.Line(d * r0, d * (r0 + 0.16f * flash), 0.035f, Palette::White().Faded(flash));
  }
  p.OutlinedStar({0, 0}, 0.5f, 0.42f, 16, color, line * 1.5f, Palette::Outline(), a.clipTime * 0.4f);
  p.RadialGradientCircle({0, 0}, 0.38f, color.Lighter(0.35f), color);
  p.Ring({0, 0}, 0.38f, 0.38f + line, color.Darker(0.3f));
  p.Ellipse({-0.1f, 0.2f}, {0.2f, 0.09f}, Palette::White().WithAlpha(90), 0.35f);
  float size = text.size() > 2 ? 0.3f : 0.5f;
  p.Text(text, {0, -0.01f}, size, Caption(Palette::White(), Palette::Outline(), size * 0.13f), 0.82f);
  p.Pop();
}

void SeatButton(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  if (R <= 0) return;
  const Color fill = TintOr(a, Palette::Grey());
  const bool pressed = a.variant == 1;
  float line = LineFor(R * 2) * 0.8f;
  const Color bezel = Color::Rgb(0x3B3552);
  p.CircleShadow({0, 0}, R, p.ScreenDir({0, -1}) * (R * 0.1f), R * 0.3f);
  p.OutlinedCircle({0, 0}, R, bezel, line);
  p.Arc({0, 0}, R * 0.9f, kPi * 0.15f, kPi * 0.85f, R * 0.05f, Palette::White().WithAlpha(60), true);
  float rt = R * 0.76f;
  // Pressing moves the cap down by 0.12 R while its base stays at -0.1 R, so the side visible
  // below the cap shrinks from 0.15 R to 0.03 R.
  Vec2 top{0, pressed ? -R * 0.07f : R * 0.05f};
  p.Circle({0, -R * 0.1f}, rt + line * 0.5f, Palette::Outline());
  p.Circle({0, -R * 0.1f}, rt - line * 0.5f, fill.Darker(0.4f));
  p.Circle(top, rt + line * 0.5f, Palette::Outline());
  p.RadialGradientCircle(top, rt - line * 0.5f, pressed ? fill.Lighter(0.1f) : fill.Lighter(0.4f),
                         pressed ? fill.Darker(0.12f) : fill, p.ScreenDir({-0.25f, 0.3f}) * rt);
  p.Ring(top, rt - rt * 0.1f, rt - line * 0.5f, fill.Darker(0.15f).WithAlpha(120));
  p.Ellipse(top + Vec2{-rt * 0.28f, rt * 0.4f}, {rt * 0.38f, rt * 0.2f}, Palette::White().WithAlpha(pressed ? 45 : 110),
            0.5f);
  if (!a.text.empty()) {
    float size = rt * 0.7f;
    p.Text(a.text, top, size, Caption(Palette::White(), fill.Darker(0.6f), size * 0.1f), rt * 1.6f);
  }
}

void Joystick(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  if (R <= 0) return;
  const Color fill = TintOr(a, Palette::White());
  float line = LineFor(R * 2) * 0.8f;
  p.Circle({0, 0}, R, Palette::Outline().WithAlpha(120));
  p.Ring({0, 0}, R - line * 1.6f, R, fill.WithAlpha(220));
  p.Ring({0, 0}, R * 0.6f, R * 0.6f + line * 0.5f, Palette::White().WithAlpha(50));
  for (int i = 0; i < 4; ++i) {
    float ang = kPi * 0.5f * float(i);
    p.Push(Affine2::Rotate(ang));
    const Vec2 chevron[3] = {{R * 0.72f, R * 0.09f}, {R * 0.84f, 0}, {R * 0.72f, -R * 0.09f}};
    p.Polyline(chevron, line * 0.8f, Palette::White().WithAlpha(170), false, true);
    p.Pop();
  }
  float kr = R * 0.42f;
  Vec2 knob = a.knob;
  // The knob's centre may go 0.79 R out, so the knob can overhang the base by 0.21 R. Longer
  // offsets keep their direction: with R = 100, (200, 0) becomes (79, 0). The division runs only
  // when len exceeds maxLen, so it never meets zero.
  float maxLen = R - kr * 0.5f, len = knob.Length();
  if (len > maxLen) knob = knob * (maxLen / len);
  p.Line({0, 0}, knob, kr * 0.9f, Palette::Outline().WithAlpha(90));
  p.CircleShadow(knob, kr, p.ScreenDir({0, -1}) * (kr * 0.2f), kr * 0.4f);
  p.Circle(knob, kr + line * 0.5f, Palette::Outline());
  p.RadialGradientCircle(knob, kr - line * 0.5f, fill.Lighter(0.45f), fill.Darker(0.08f),
                         p.ScreenDir({-0.2f, 0.25f}) * kr);
  p.Ring(knob, kr * 0.55f, kr * 0.62f, fill.Darker(0.2f).WithAlpha(150));
  p.Ellipse(knob + Vec2{-kr * 0.3f, kr * 0.38f}, {kr * 0.32f, kr * 0.16f}, Palette::White().WithAlpha(130), 0.5f);
}

void IconHome(Painter& p, const ArtParams& a) {
  float s = MinSide(a);
  if (s <= 0) return;
  const Color fill = TintOr(a, Palette::White());
  p.Push(Affine2::Scale(s));
  const float ol = 0.06f;
  const Vec2 roof[3] = {{-0.46f, 0.02f}, {0, 0.42f}, {0.46f, 0.02f}};
  // Outline pass for the whole silhouette, then the fills.
  p.RoundedRect({0.24f, 0.24f}, Vec2{0.11f, 0.22f} + Vec2{ol * 2, ol * 2}, 0.02f + ol, Palette::Outline());
  p.Polyline(roof, ol * 2, Palette::Outline(), true);
  p.Polygon(roof, Palette::Outline());
  p.RoundedRect({0, -0.16f}, Vec2{0.6f, 0.5f} + Vec2{ol * 2, ol * 2}, 0.05f + ol, Palette::Outline());
  // The fills repeat the order of the outlines. The roof hides the chimney's foot, and the walls
  // reach up to 0.09, above the eaves at 0.02, so no seam shows between them.
  p.RoundedRect({0.24f, 0.24f}, {0.11f, 0.22f}, 0.02f, fill);
  p.Polygon(roof, fill);
  p.RoundedRect({0, -0.16f}, {0.6f, 0.5f}, 0.05f, fill);
  p.RoundedRect({0, -0.27f}, {0.18f, 0.28f}, 0.05f, Palette::Outline());
  p.Pop();
}

void IconRestart(Painter& p, const ArtParams& a) {
  float s = MinSide(a);
  if (s <= 0) return;
  const Color fill = TintOr(a, Palette::White());
  p.Push(Affine2::Scale(s));
  const float ol = 0.06f, r = 0.27f, w = 0.14f;
  // A clockwise arrow: the path runs round from the tail and its head points into the gap.
  const float a0 = kPi * 0.58f, a1 = a0 + kPi * 1.62f;
  // The arc starts at about 104 degrees and sweeps 292 anticlockwise, leaving a 68 degree gap. The
  // head sits at its start, and ahead is the clockwise tangent there, so the arrow points into the
  // gap.
  Vec2 radial{std::cos(a0), std::sin(a0)}, ahead{std::sin(a0), -std::cos(a0)};
  Vec2 base = radial * r - ahead * 0.02f;
  const Vec2 head[3] = {base + radial * 0.19f, base + ahead * 0.23f, base - radial * 0.19f};
  std::vector<Vec2> grown;
  Painter::OffsetConvex(head, ol, &grown);
  // Both outlines are drawn before both fills, so no dark edge cuts across the joint between arc
  // and head.
  p.Arc({0, 0}, r, a0, a1, w + ol * 2, Palette::Outline(), true);
  p.Polygon(grown, Palette::Outline());
  p.Arc({0, 0}, r, a0, a1, w, fill, true);
  p.Polygon(head, fill);
  p.Pop();
}

}  // namespace

// These names are the keys that Draw looks up. DrawRibbon, CrownShape and StarShape take other
// arguments, so they are reached only through the pieces that call them.
void RegisterHud(ArtRegistry& r) {
  r.Register("Panel", Panel);
  r.Register("Dim", Dim);
  r.Register("Button", Button);
  r.Register("Banner", Banner);
  r.Register("WinBanner", WinBanner);
  r.Register("DrawBanner", DrawBanner);
  r.Register("Countdown", Countdown);
  r.Register("SeatButton", SeatButton);
  r.Register("Joystick", Joystick);
  r.Register("IconHome", IconHome);
  r.Register("IconRestart", IconRestart);
  r.Register("Crown", Crown);
  r.Register("Star", Star);
}

}  // namespace eng::art
