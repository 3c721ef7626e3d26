/*
 * Builds each interface piece by stacking painter shapes from back to front, so a later shape
 * hides the inner part of the one before it. Coordinates are centred on the origin with y up, and
 * sizes are taken as absolute values, so a negative size draws the same piece. Nothing is kept
 * between calls: variant, time, knob and text in the parameters decide the look. Button and Banner
 * only pick colours, then hand over to ButtonShape and Ribbon, while Joystick alone splits its
 * drawing into layers.
 */
#include "UiArt.h"

#include "ArtUtil.h"
#include "LeanShapes.h"
#include "SeatShapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace eng::art {

// Five percent of the side, held between 3 and 8: a side of 100 gives 5, anything under 60 stays
// at 3 and anything over 160 stays at 8.
float LineFor(float minSide) { return std::clamp(minSide * 0.05f, 3.0f, 8.0f); }

void Panel(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  const Color fill = TintOr(a, Palette::Cream());
  // Both follow the shorter side within limits: a side of 200 gives a radius of 20 and a line of
  // 5.
  float r = std::clamp(m * 0.1f, 10.0f, 44.0f), line = std::clamp(m * 0.025f, 3.0f, 7.0f);
  p.RoundedRectShadow({0, 0}, s, r, p.ScreenDir({0, -1}) * std::max(6.0f, m * 0.035f), std::max(16.0f, m * 0.09f));
  p.OutlinedRoundedRect({0, 0}, s, r, fill.Darker(0.12f), line);
  // A lighter face inset from a darker lip reads as a thick card.
  Vec2 face = s - Vec2{line * 2.2f, line * 3.4f};
  // Raising the smaller face makes the lip uneven. With a line of 5 the face is 17 shorter and
  // sits 3 higher, leaving 5.5 of lip above and 11.5 below.
  p.GradientRoundedRect({0, line * 0.6f}, face, r - line, fill.Lighter(0.1f), fill);
  std::vector<Vec2> rim;
  Painter::RoundedRectPoints({0, line * 0.6f}, face - Vec2{line, line}, r - line * 1.5f, 6, &rim);
  p.Polyline(rim, line * 0.6f, Palette::White().WithAlpha(90), true);
}

// A flat veil over the screen (behind game-over cards): just the tint, alpha included.
void Dim(Painter& p, const ArtParams& a) {
  p.Rect({0, 0}, {std::fabs(a.size.x), std::fabs(a.size.y)}, TintOr(a, Palette::Shadow()));
}

// The base reaches below the given size by `depth`, while its top edge stays at half the height.
// At a shorter side of 100 the depth is 13, and a pressed face drops 9.75 of it.
void ButtonShape(Painter& p, const ArtParams& a, Color fill) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  const bool pressed = a.variant == 1, focused = a.variant == 2;
  float r = std::min(m * 0.32f, 40.0f), line = LineFor(m);
  float depth = m * 0.13f;
  float lift = pressed ? depth * 0.75f : 0;  // the face sinks onto its base when pressed
  Vec2 full{s.x, s.y + depth};
  Vec2 fullC{0, -depth * 0.5f};
  p.RoundedRectShadow(fullC, full, r, p.ScreenDir({0, -1}) * (pressed ? m * 0.03f : m * 0.08f), m * 0.2f);
  if (focused) {
    // The pulse runs from 0 to 1 about once a second, so the ring stands 10 to 14 units off the
    // base. Adding the same amount to the radius keeps its corners concentric with the button's.
    float pulse = 0.5f + 0.5f * std::sin(a.time * 6.0f);
    float grow = 10 + 4 * pulse;
    std::vector<Vec2> ring;
    Painter::RoundedRectPoints(fullC, full + Vec2{grow * 2, grow * 2}, r + grow, 8, &ring);
    // The wider dark stroke goes first and shows on both sides of the gold one.
    p.Polyline(ring, line * 2.4f, Palette::Outline().Faded(0.6f), true);
    p.Polyline(ring, line * 1.3f, Palette::Gold().Lighter(0.35f * pulse), true);
  }
  // The border is what remains of a larger dark shape once a smaller one covers it: half a line
  // outside the edge and half a line inside.
  p.RoundedRect(fullC, full + Vec2{line, line}, r + line * 0.5f, Palette::Outline());
  p.RoundedRect(fullC, full - Vec2{line, line}, r - line * 0.5f, fill.Darker(0.38f));
  Vec2 faceC{0, -lift};
  Vec2 face = s - Vec2{line, line};
  // A darker copy set slightly lower peeps out as a thin edge beneath the face.
  p.RoundedRect(faceC + Vec2{0, -line * 0.35f}, face, r - line * 0.5f, fill.Darker(0.55f));
  p.GradientRoundedRect(faceC, face, r - line * 0.5f, pressed ? fill.Darker(0.05f) : fill.Lighter(0.18f),
                        pressed ? fill.Darker(0.15f) : fill);
  // Gloss across the upper half.
  Vec2 gloss{face.x - r * 0.9f, face.y * 0.34f};
  // The line never gets thinner than 3, so on a button only a few units wide the gloss width would
  // drop to zero or below.
  if (gloss.x > 0) {
    p.RoundedRect(faceC + Vec2{0, face.y * 0.24f}, gloss, gloss.y * 0.5f,
                  Palette::White().WithAlpha(pressed ? 40 : 75));
  }
  if (!a.text.empty()) {
    // Half the width caps the letter size on narrow buttons: 200x100 gives 42, but 60x100 gives 30
    // instead of 42.
    float size = std::min(s.y * 0.42f, s.x * 0.5f);
    p.Text(a.text, faceC + Vec2{0, -s.y * 0.02f}, size, Caption(Palette::White(), fill.Darker(0.6f), size * 0.09f),
           face.x * 0.84f);
  }
}

void Button(Painter& p, const ArtParams& a) { ButtonShape(p, a, TintOr(a, SeatColors::Blue())); }

// A ribbon banner with an arched band in front and notched tails folded behind it.
void Ribbon(Painter& p, Vec2 s, const RibbonColors& c, std::string_view text) {
  float W = std::fabs(s.x), H = std::fabs(s.y);
  // A zero width would also make `half` zero, which archY divides by.
  if (W <= 0 || H <= 0) return;
  float line = LineFor(H);
  float half = W * 0.39f, arch = H * 0.14f;
  // A parabola that is `arch` high in the middle and 0 at both ends of the band; top and bottom
  // edges share it, so the band keeps its height.
  auto archY = [&](float x) { return arch * (1 - (x / half) * (x / half)); };
  // The tails start inside the band's end, which is drawn later and hides the joint. For a width
  // of 400 the band ends at 156 and the tails run from 128 to 200.
  float tailIn = half - W * 0.07f, tailOut = W * 0.5f, notch = W * 0.045f;
  float tailH = H * 0.74f, tailY = -H * 0.3f;
  p.RoundedRectShadow({0, -H * 0.05f}, {W * 0.96f, H * 1.15f}, H * 0.2f, p.ScreenDir({0, -1}) * (H * 0.12f), H * 0.35f);
  // Multiplying x by `side` mirrors one set of points into the left and the right tail.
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
  for (int i = 0; i <= n; ++i) {
    float x = -half + 2 * half * float(i) / float(n);
    band.push_back({x, H * 0.5f + archY(x)});
  }
  // The bottom edge runs back from right to left, so the 34 points form one closed outline that
  // does not cross itself.
  for (int i = n; i >= 0; --i) {
    float x = -half + 2 * half * float(i) / float(n);
    band.push_back({x, -H * 0.5f + archY(x)});
  }
  p.Polygon(band, c.band);
  // Lit top edge and a shaded bottom edge follow the arch.
  std::vector<Vec2> edge;
  // Leaving out both end points keeps the light strip a sixteenth of the band's width away from
  // each end.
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
  p.Polyline(edge, H * 0.12f, c.band.Darker(0.15f), false, false);
  // The outline comes after both strips so that it covers their ends at the band's border.
  p.Polyline(band, line, Palette::Outline(), true);
  if (!text.empty()) {
    float size = H * 0.5f;
    // Lifts the caption by three quarters of the arch, since the band's middle sits higher than
    // its ends.
    p.Text(text, {0, archY(0) * 0.75f}, size, Caption(c.text, c.textOutline, size * 0.1f), half * 1.7f);
  }
}

void Banner(Painter& p, const ArtParams& a) {
  Color band = TintOr(a, SeatColors::Red());
  // All five colours but the white text are shades of the one band colour, so a tint recolours the
  // whole ribbon.
  Ribbon(p, a.size, {band, band.Darker(0.25f), band.Darker(0.5f), Palette::White(), band.Darker(0.6f)}, a.text);
}

void SeatButton(Painter& p, const ArtParams& a) {
  // Only the width counts; it is the diameter, and the height is ignored.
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
  // The cap moves while its base stays at -0.1 R. For a radius of 100 it sits at 5 when released
  // and at -7 when pressed, still 3 above the base.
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
  } else {
    // Without a caption the seat's shape is drawn instead. It receives a.tint itself, not `fill`
    // with its grey default.
    SeatShapes::DrawFor(p, a.tint, top, rt * 0.42f);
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
    // One chevron pointing right is turned by quarter turns to mark the four directions; each Push
    // needs its Pop, or the rotations would add up and tilt the knob too.
    p.Push(Affine2::Rotate(ang));
    const Vec2 chevron[3] = {{R * 0.72f, R * 0.09f}, {R * 0.84f, 0}, {R * 0.72f, -R * 0.09f}};
    p.Polyline(chevron, line * 0.8f, Palette::White().WithAlpha(170), false, true);
    p.Pop();
  }
  // The base holds still while the knob follows the stick: a layer each, so a window keeps the base.
  p.EndLayer();
  float kr = R * 0.42f;
  Vec2 knob = a.knob;
  // The knob's centre may travel 0.79 R, so at full tilt the knob overhangs the base. With a
  // radius of 100, a knob at (100, 0) is pulled back to (79, 0) in the same direction.
  float maxLen = R - kr * 0.5f, len = knob.Length();
  if (len > maxLen) knob = knob * (maxLen / len);
  // The knob sits on whole pixels, so as it follows the stick it only shifts by whole pixels and a
  // window copies it from its texture; the shaft, whose shape changes, is a small layer of its own.
  const Affine2& m = p.Transform();
  const Vec2 at = m.Apply(knob);
  // Rounding has to happen in frame pixels, so the point goes through the transform and back:
  // 412.6 becomes 413 there, then returns to canvas units for drawing.
  knob = m.Inverse().Apply({std::round(at.x), std::round(at.y)});
  // The shaft uses the rounded knob, so its end stays under the knob's centre.
  lean::Line(p, {0, 0}, knob, kr * 0.9f, Palette::Outline().WithAlpha(90));
  p.EndLayer();
  p.CircleShadow(knob, kr, p.ScreenDir({0, -1}) * (kr * 0.2f), kr * 0.4f);
  p.Circle(knob, kr + line * 0.5f, Palette::Outline());
  p.RadialGradientCircle(knob, kr - line * 0.5f, fill.Lighter(0.45f), fill.Darker(0.08f),
                         p.ScreenDir({-0.2f, 0.25f}) * kr);
  p.Ring(knob, kr * 0.55f, kr * 0.62f, fill.Darker(0.2f).WithAlpha(150));
  p.Ellipse(knob + Vec2{-kr * 0.3f, kr * 0.38f}, {kr * 0.32f, kr * 0.16f}, Palette::White().WithAlpha(130), 0.5f);
  SeatShapes::DrawFor(p, a.tint, knob, kr * 0.5f);
}

}  // namespace eng::art
