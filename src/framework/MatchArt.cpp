/*
 * Paints the match screen's banners, countdown, button icons and seat tags as vector shapes, all
 * from the ArtParams of the current frame. No state is kept between calls: motion comes from time
 * or clipTime, and looks from size, tint, variant, value and text. Most painters push a scale so
 * that their numbers are fractions of the piece's size, and must pop it again before they return.
 * Later shapes cover earlier ones, so the order of the calls is part of each drawing.
 * RegisterMatchArt hands the painters to the module under the names it looks them up by.
 */
#include "MatchArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

void CrownShape(Painter& p, Vec2 s, Color gold) {
  // From here on the crown is about one unit wide and high; unequal s.x and s.y stretch the
  // outline along with it.
  p.Push(Affine2::Scale(s.x, s.y));
  const float line = 0.055f;
  const Vec2 body[7] = {{-0.42f, -0.24f}, {0.42f, -0.24f}, {0.5f, 0.24f}, {0.22f, 0.02f},
                        {0.0f, 0.34f},    {-0.22f, 0.02f}, {-0.5f, 0.24f}};
  const Vec2 balls[3] = {{-0.5f, 0.27f}, {0.0f, 0.38f}, {0.5f, 0.27f}};
  // Outlines of every part first, so the crown has one outline round its whole silhouette.
  p.Polyline(body, line * 2, Palette::Outline(), true);
  // The stroke above is line * 2 wide but half of it lies inside the body, so this fill leaves a
  // border of line showing outside.
  p.Polygon(body, Palette::Outline());
  for (Vec2 b : balls) p.Circle(b, 0.075f + line, Palette::Outline());
  // A box grows by line on both sides, hence line * 2 on the size but line on the corner radius:
  // 0.94 becomes 1.05 wide.
  p.RoundedRect({0, -0.27f}, Vec2{0.94f, 0.2f} + Vec2{line * 2, line * 2}, 0.06f + line, Palette::Outline());
  p.Polygon(body, gold);
  // Points 2 to 4 of the body are the right tip, the right notch and the middle tip, so the
  // highlight follows only the right half of the upper edge. Reordering the body moves it.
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
    // The gems stand at x = -0.28, 0 and 0.28; the middle one is a square turned by 45 degrees
    // into a diamond.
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

// Every measure follows r except line, which the caller gives in the same units as r and must
// scale itself.
void StarShape(Painter& p, float r, Color gold, float line) {
  p.OutlinedStar({0, 0}, r, r * 0.5f, 5, gold, line);
  p.Star({-r * 0.06f, r * 0.06f}, r * 0.62f, r * 0.3f, 5, gold.Lighter(0.3f));
  p.Ellipse({-r * 0.2f, r * 0.28f}, {r * 0.11f, r * 0.07f}, Palette::White().WithAlpha(210), 0.6f);
}

namespace {

void WinBanner(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  // An empty banner draws nothing; W and H are absolute, so the layout below also holds for a
  // negative size.
  if (W <= 0 || H <= 0) return;
  Color band = TintOr(a, SeatColors::Yellow());
  // Light rays turning slowly behind everything.
  Vec2 c{0, H * 0.25f};
  // The rays reach past the band whichever side is longer: 600 by 100 gives max(300, 160) = 300,
  // while 200 by 100 gives max(100, 160) = 160.
  float R = std::max(W * 0.5f, H * 1.6f);
  const Color glow = Palette::Gold().Lighter(0.3f);
  p.RadialGradientCircle(c, R * 0.8f, glow.WithAlpha(170), glow.WithAlpha(0));
  const int rays = 14;
  for (int i = 0; i < rays; ++i) {
    // The 14 rays start about 25.7 degrees apart and each is half that wide, so gaps and rays are
    // equal. At 0.35 radians per second a full turn takes about 18 seconds.
    float t = a.time * 0.35f + 2 * kPi * float(i) / float(rays);
    p.Pie(c, R * (i % 2 ? 0.75f : 0.95f), t, t + kPi / float(rays), glow.WithAlpha(i % 2 ? 150 : 200),
          glow.WithAlpha(0));
  }
  Ribbon(p, a.size, {band, band.Darker(0.25f), band.Darker(0.5f), Palette::White(), band.Darker(0.6f)}, a.text);
  // The crown sits on the band; stars twinkle at its sides.
  p.Push(Affine2::Translate(0, H * 0.5f + H * 0.14f + H * 0.33f) * Affine2::Rotate(0.06f * std::sin(a.time * 2.0f)));
  // The offsets above add up to 0.97 H over the band's centre, which puts the crown's lower edge
  // close to the band's top edge at 0.5 H.
  CrownShape(p, {H * 1.15f, H * 0.95f}, Palette::Gold());
  p.Pop();
  const Vec2 spots[4] = {
      {-W * 0.36f, H * 0.95f}, {W * 0.36f, H * 0.95f}, {-W * 0.2f, H * 1.2f}, {W * 0.22f, H * 1.18f}};
  for (int i = 0; i < 4; ++i) {
    // The factor swings between 0.5 and 1, and the 1.7 step in phase keeps the four stars from
    // pulsing together.
    float tw = 0.75f + 0.25f * std::sin(a.time * 4.0f + float(i) * 1.7f);
    p.Push(Affine2::Translate(spots[i]) * Affine2::Rotate(0.3f * std::sin(a.time + float(i))));
    StarShape(p, H * (i < 2 ? 0.28f : 0.18f) * tw, Palette::Gold(), std::max(H * 0.04f, 2.0f));
    p.Pop();
  }
  // The winner's shape on both tails of the band.
  for (float side : {-1.0f, 1.0f}) SeatShapes::DrawFor(p, a.tint, {side * W * 0.445f, -H * 0.3f}, H * 0.2f);
}

// The colours are fixed, so a seat's tint has no effect on a draw.
void DrawBanner(Painter& p, const ArtParams& a) {
  const Color band = Color::Rgb(0xEEF1F6);
  Ribbon(p, a.size, {band, Color::Rgb(0xBFC7D3), Color::Rgb(0x8A94A3), Palette::GreyDark(), Palette::White()}, a.text);
}

void Countdown(Painter& p, const ArtParams& a) {
  // A width of 1 or less counts as unset and falls back to 320.
  float D = std::fabs(a.size.x) > 1 ? std::fabs(a.size.x) : 320.0f;
  float t = a.clipTime;
  // Outside the 1.2 seconds of the clip nothing is drawn, so the piece vanishes by itself when the
  // clip runs past its end.
  if (t < 0 || t > 1.2f) return;
  int digit = int(std::lround(a.value));
  // Given text replaces the caption only; the colour still follows the value. Without text, 2.6
  // rounds to "3" in red, and 0 or less shows "GO!" in green.
  std::string text = !a.text.empty() ? std::string(a.text) : digit >= 1 ? std::to_string(digit) : std::string("GO!");
  const Color color = digit >= 3   ? SeatColors::Red()
                      : digit == 2 ? Palette::Orange()
                      : digit == 1 ? Palette::Gold()
                                   : SeatColors::Green();
  // Pop in with an overshoot, hold, then swell and fade out.
  float scale = t < 0.35f ? EaseOutBack(t / 0.35f) : 1.0f;
  float fade = 1.0f;
  if (t > 0.85f) {
    // The last 0.35 seconds map to u from 0 to 1: at t = 1.025, u is 0.5 and the opacity 0.75. The
    // swell ends at 1.35 times the size.
    float u = (t - 0.85f) / 0.35f;
    scale = 1 + 0.35f * EaseOutCubic(u);
    fade = 1 - u * u;
  }
  // The pop starts from a scale near 0, where there is nothing to see and the transform would
  // collapse.
  if (scale <= 0.01f) return;
  float spin = 0.35f * (1 - EaseOutCubic(t / 0.45f));
  p.Push(Affine2::Rotate(spin) * Affine2::Scale(scale * D));
  p.SetOpacity(fade);
  float line = 0.022f;
  // The offset is given as a screen direction because the space here is turned by spin, and the
  // shadow should still fall downwards.
  p.CircleShadow({0, 0}, 0.46f, p.ScreenDir({0, -1}) * 0.04f, 0.1f);
  // Burst lines flash out as it lands.
  float flash = 1 - SmoothStep(0.1f, 0.42f, t);
  for (int i = 0; i < 10 && flash > 0; ++i) {
    float ang = 2 * kPi * float(i) / 10.0f + 0.3f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    // As flash drops from 1 to 0 the inner end moves from 0.56 to 0.66 while the length shrinks
    // from 0.16 to nothing, so the lines seem to fly outwards.
    float r0 = 0.56f + 0.1f * (1 - flash);
    p.Line(d * r0, d * (r0 + 0.16f * flash), 0.035f, Palette::White().Faded(flash));
  }
  p.OutlinedStar({0, 0}, 0.5f, 0.42f, 16, color, line * 1.5f, Palette::Outline(), a.clipTime * 0.4f);
  p.RadialGradientCircle({0, 0}, 0.38f, color.Lighter(0.35f), color);
  p.Ring({0, 0}, 0.38f, 0.38f + line, color.Darker(0.3f));
  p.Ellipse({-0.1f, 0.2f}, {0.2f, 0.09f}, Palette::White().WithAlpha(90), 0.35f);
  // Captions longer than two characters, such as "GO!", need the smaller size to fit the disc; a
  // single digit gets 0.5.
  float size = text.size() > 2 ? 0.3f : 0.5f;
  p.Text(text, {0, -0.01f}, size, Caption(Palette::White(), Palette::Outline(), size * 0.13f), 0.82f);
  p.Pop();
}

void IconHome(Painter& p, const ArtParams& a) {
  float s = MinSide(a);
  if (s <= 0) return;
  const Color fill = TintOr(a, Palette::White());
  // Scaling by the shorter side keeps the icon square in a rectangle of any shape.
  p.Push(Affine2::Scale(s));
  const float ol = 0.06f;
  const Vec2 roof[3] = {{-0.46f, 0.02f}, {0, 0.42f}, {0.46f, 0.02f}};
  // Outline pass for the whole silhouette, then the fills.
  p.RoundedRect({0.24f, 0.24f}, Vec2{0.11f, 0.22f} + Vec2{ol * 2, ol * 2}, 0.02f + ol, Palette::Outline());
  p.Polyline(roof, ol * 2, Palette::Outline(), true);
  p.Polygon(roof, Palette::Outline());
  p.RoundedRect({0, -0.16f}, Vec2{0.6f, 0.5f} + Vec2{ol * 2, ol * 2}, 0.05f + ol, Palette::Outline());
  // The chimney is filled before the roof, so the roof covers its foot, and no outline remains
  // where chimney, roof and walls meet.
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
  Vec2 radial{std::cos(a0), std::sin(a0)}, ahead{std::sin(a0), -std::cos(a0)};
  // ahead is the clockwise tangent at a0. The base is set back by 0.02 so that the head overlaps
  // the arc and no seam shows between them.
  Vec2 base = radial * r - ahead * 0.02f;
  const Vec2 head[3] = {base + radial * 0.19f, base + ahead * 0.23f, base - radial * 0.19f};
  std::vector<Vec2> grown;
  // Offsetting the edges gives a border of the same width all round, which scaling the triangle
  // would not; the shape must be convex.
  Painter::OffsetConvex(head, ol, &grown);
  p.Arc({0, 0}, r, a0, a1, w + ol * 2, Palette::Outline(), true);
  p.Polygon(grown, Palette::Outline());
  p.Arc({0, 0}, r, a0, a1, w, fill, true);
  p.Polygon(head, fill);
  p.Pop();
}

// The small round pause button at the top of the match screen: two bars on a dark disc.
void PauseButton(Painter& p, const ArtParams& a) {
  float s = MinSide(a);
  if (s <= 0) return;
  // Both states come from one variant, so a button is never drawn pressed and focused at once.
  const bool pressed = a.variant == 1, focused = a.variant == 2;
  const Color fill = TintOr(a, Color::Rgb(0x3A3F63));
  p.Push(Affine2::Scale(s));
  p.CircleShadow({0, pressed ? -0.01f : -0.04f}, 0.44f, {0, -0.03f}, 0.08f);
  if (focused) {
    // The pulse runs from 0 to 1 and back in about a second, widening and brightening the focus
    // ring.
    float pulse = 0.5f + 0.5f * std::sin(a.time * 6.0f);
    p.Ring({0, 0}, 0.5f, 0.56f + 0.03f * pulse, Palette::Gold().Lighter(0.35f * pulse));
  }
  p.Circle({0, -0.05f}, 0.46f, Palette::Outline());
  p.Circle({0, -0.05f}, 0.41f, fill.Darker(0.35f));
  // Pressing lowers the face from 0 to -0.04, almost onto the base disc at -0.05, so the visible
  // edge under it nearly closes.
  Vec2 face{0, pressed ? -0.04f : 0};
  p.OutlinedCircle(face, 0.41f, fill, 0.05f);
  p.RadialGradientCircle(face, 0.36f, fill.Lighter(0.25f), fill, {-0.1f, 0.12f});
  for (float x : {-0.11f, 0.11f}) {
    p.RoundedRect(face + Vec2{x, 0}, {0.13f, 0.4f}, 0.04f, Palette::Outline());
    p.RoundedRect(face + Vec2{x, 0}, {0.08f, 0.35f}, 0.03f, Palette::White());
  }
  p.Pop();
}

// A play triangle (the pause panel's Resume).
void IconPlay(Painter& p, const ArtParams& a) {
  float s = MinSide(a);
  if (s <= 0) return;
  const Color fill = TintOr(a, Palette::White());
  p.Push(Affine2::Scale(s));
  const Vec2 tri[3] = {{-0.26f, 0.34f}, {0.36f, 0}, {-0.26f, -0.34f}};
  std::vector<Vec2> grown;
  // The grown copy lies underneath and shows as an even border of 0.06.
  Painter::OffsetConvex(tri, 0.06f, &grown);
  p.Polygon(grown, Palette::Outline());
  p.Polygon(tri, fill);
  p.Pop();
}

// A seat's corner tag: variant 0 "BOT" (a little robot head on the seat's colour), 1 "OUT" (a
// grey pill with a cross and the seat's colour at the rim). The word is a child label.
void SeatTag(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const Color seat = TintOr(a, SeatColors::Blue());
  const bool out = a.variant == 1;
  const Color fill = out ? Color::Rgb(0x4A4E63) : seat;
  // The border never gets thinner than 3 units: a height of 30 would give 2.1 and is raised to 3,
  // while 100 gives 7.
  const float H = s.y, line = std::max(3.0f, H * 0.07f);
  p.RoundedRectShadow({0, -H * 0.06f}, s, H * 0.5f, {0, -H * 0.06f}, H * 0.2f);
  p.OutlinedRoundedRect({0, 0}, s, H * 0.5f, out ? seat.Darker(0.2f) : fill.Darker(0.3f), line);
  // The face is inset by line * 1.3 on each side and raised a little, leaving more of the rim at
  // the bottom. The radius shrinks by the same inset, so the round ends stay parallel to the rim.
  p.GradientRoundedRect({0, H * 0.04f}, s - Vec2{line * 2.6f, line * 2.6f}, H * 0.5f - line * 1.3f,
                        fill.Lighter(0.15f), fill);
  // The icon sits in a disc at the left end; the label takes the rest.
  Vec2 c{-s.x * 0.5f + H * 0.5f, 0};
  float r = H * 0.33f;
  p.OutlinedCircle(c, r, Palette::White(), line * 0.8f);
  // Inside this push 1 is the disc's radius, so the cross and the robot are given as fractions of
  // it.
  p.Push(Affine2::Translate(c) * Affine2::Scale(r));
  if (out) {
    const Color x = Color::Rgb(0xD23A4A);
    p.Line({-0.45f, -0.45f}, {0.45f, 0.45f}, 0.28f, x);
    p.Line({-0.45f, 0.45f}, {0.45f, -0.45f}, 0.28f, x);
  } else {
    float blink = std::fmod(a.time, 3.0f) < 0.12f ? 0.25f : 1.0f;  // the robot blinks now and then
    p.Line({0, 0.55f}, {0, 0.8f}, 0.1f, Palette::Outline());
    p.Circle({0, 0.85f}, 0.12f, seat);
    p.OutlinedRoundedRect({0, 0}, {1.1f, 0.95f}, 0.22f, seat.Lighter(0.2f), 0.1f);
    p.Ellipse({-0.25f, 0.06f}, {0.13f, 0.15f * blink}, Palette::Outline());
    p.Ellipse({0.25f, 0.06f}, {0.13f, 0.15f * blink}, Palette::Outline());
    p.RoundedRect({0, -0.27f}, {0.44f, 0.1f}, 0.05f, Palette::Outline());
  }
  p.Pop();
  // The seat's shape sits on the tag's outer end, clear of the word.
  SeatShapes::DrawFor(p, a.tint, {s.x * 0.5f - H * 0.12f, H * 0.42f}, H * 0.24f);
}

// A camera: the share buttons save a picture of the screen.
void IconShare(Painter& p, const ArtParams& a) {
  float s = MinSide(a);
  if (s <= 0) return;
  const Color fill = TintOr(a, Palette::White());
  p.Push(Affine2::Scale(s));
  const float ol = 0.06f;
  p.RoundedRect({-0.12f, 0.2f}, Vec2{0.26f, 0.14f} + Vec2{ol * 2, ol * 2}, 0.04f + ol, Palette::Outline());
  p.RoundedRect({0, -0.04f}, Vec2{0.84f, 0.56f} + Vec2{ol * 2, ol * 2}, 0.1f + ol, Palette::Outline());
  p.RoundedRect({-0.12f, 0.2f}, {0.26f, 0.14f}, 0.04f, fill);
  p.RoundedRect({0, -0.04f}, {0.84f, 0.56f}, 0.1f, fill);
  p.Circle({0.02f, -0.06f}, 0.2f + ol, Palette::Outline());
  // The lens is 0.17 in radius on a dark disc of 0.26, leaving a ring of 0.09.
  p.Circle({0.02f, -0.06f}, 0.17f, fill.Darker(0.12f));
  p.Circle({-0.03f, -0.01f}, 0.05f, Palette::White().WithAlpha(200));
  p.Circle({0.3f, 0.14f}, 0.04f, Palette::Outline());
  p.Pop();
}

}  // namespace

// The painters have internal linkage, so these names are the only way to reach them from
// elsewhere; renaming one breaks whatever asks for it by that name.
void RegisterMatchArt(Module& m) {
  m.Art("PauseButton", PauseButton);
  m.Art("IconPlay", IconPlay);
  m.Art("SeatTag", SeatTag);
  m.Art("WinBanner", WinBanner);
  m.Art("DrawBanner", DrawBanner);
  m.Art("Countdown", Countdown);
  m.Art("IconHome", IconHome);
  m.Art("IconRestart", IconRestart);
  m.Art("IconShare", IconShare);
}

}  // namespace pg::art
