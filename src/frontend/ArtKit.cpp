/*
 * Builds the menu's widgets and little characters from layered vector shapes, where whatever is
 * drawn later covers what came before, so the order of calls is part of each picture. Dimensions
 * are mostly fractions of one given size, with y pointing up. Card ties the helpers together: Slab
 * draws the button and returns its face centre, the window and caption are placed from that
 * centre, and Padlock goes over the scene when the card is disabled. Nothing is kept between
 * calls; motion comes from the time passed in, and each Push needs its Pop.
 */
#include "ArtKit.h"

#include <string>
#include <vector>

namespace pg::art {
using eng::Affine2;

Vec2 Slab(Painter& p, Vec2 s, float r, Color fill, int look, float time) {
  float m = std::min(s.x, s.y);
  // An empty or negative size draws nothing and reports the origin as the face centre.
  if (m <= 0) return {};
  // Greying comes first because the base, face and gradient shades below are all derived from
  // fill.
  if (look == kDisabled) fill = Greyed(fill);
  const bool pressed = look == kPressed;
  float line = std::clamp(m * 0.04f, 3.0f, 7.0f);
  float depth = std::clamp(m * 0.07f, 6.0f, 16.0f);
  // A pressed face sinks by 70% of the depth, which leaves the last 30% of the dark base showing
  // beneath it.
  float lift = pressed ? depth * 0.7f : 0;
  Vec2 full{s.x, s.y + depth};
  Vec2 fullC{0, -depth * 0.5f};
  p.RoundedRectShadow(fullC, full, r, p.ScreenDir({0, -1}) * (pressed ? m * 0.02f : m * 0.06f), m * 0.14f);
  if (look == kFocused) {
    float pulse = 0.5f + 0.5f * std::sin(time * 6.0f);
    // The ring stands 9 to 14 units outside the body, and its corner radius grows by the same
    // amount so the gap stays even around the corners.
    float grow = 9 + 5 * pulse;
    std::vector<Vec2> ring;
    Painter::RoundedRectPoints(fullC, full + Vec2{grow * 2, grow * 2}, r + grow, 8, &ring);
    p.Polyline(ring, line * 2.6f, kInk.Faded(0.55f), true);
    p.Polyline(ring, line * 1.4f, Palette::Gold().Lighter(0.3f * pulse), true);
  }
  // The ink is half a line larger on each side and the base half a line smaller, so the visible
  // outline is one full line wide and centred on the body's edge.
  p.RoundedRect(fullC, full + Vec2{line, line}, r + line * 0.5f, kInk);
  p.RoundedRect(fullC, full - Vec2{line, line}, r - line * 0.5f, fill.Darker(0.4f));
  Vec2 faceC{0, -lift};
  Vec2 face = s - Vec2{line, line};
  p.GradientRoundedRect(faceC, face, r - line * 0.5f, pressed ? fill : fill.Lighter(0.16f),
                        pressed ? fill.Darker(0.14f) : fill.Darker(0.04f));
  // A soft gloss band across the top of the face.
  Vec2 gloss{face.x - r * 1.2f, std::min(face.y * 0.16f, 26.0f)};
  // A large radius on a narrow face leaves no width for the band, so it is dropped.
  if (gloss.x > 0)
    p.RoundedRect(faceC + Vec2{0, face.y * 0.5f - gloss.y * 1.1f}, gloss, gloss.y * 0.5f,
                  Palette::White().WithAlpha(pressed ? 35 : 70));
  return faceC;
}

void Padlock(Painter& p, Vec2 c, float s) {
  float line = s * 0.07f;
  p.CircleShadow(c, s * 0.55f, p.ScreenDir({0, -1}) * (s * 0.06f), s * 0.2f);
  // The shackle goes first so the body hides its ends: the arc ends at 0.12 s above c, while the
  // body reaches up to 0.16 s. The ink arc is wider by one line on either side.
  p.Arc(c + Vec2{0, s * 0.12f}, s * 0.24f, 0, kPi, s * 0.12f + line * 2, kInk, false);
  p.Arc(c + Vec2{0, s * 0.12f}, s * 0.24f, 0, kPi, s * 0.12f, Palette::Grey().Lighter(0.3f), false);
  p.OutlinedRoundedRect(c - Vec2{0, s * 0.12f}, {s * 0.72f, s * 0.56f}, s * 0.1f, Palette::Gold(), line);
  p.RoundedRect(c - Vec2{0, s * 0.02f}, {s * 0.56f, s * 0.1f}, s * 0.05f, Palette::White().WithAlpha(110));
  p.Circle(c - Vec2{0, s * 0.1f}, s * 0.07f, kInk);
  p.RoundedRect(c - Vec2{0, s * 0.2f}, {s * 0.05f, s * 0.14f}, s * 0.02f, kInk);
}

void Figure(Painter& p, Vec2 feet, float h, Color body, float wave) {
  float line = std::max(2.0f, h * 0.05f);
  float headR = h * 0.2f;
  // The head touches the full height exactly. With h = 100 it spans y = 60 to 100 above the feet,
  // and the torso spans 2 to 58.
  Vec2 head = feet + Vec2{0, h - headR};
  Vec2 torso = feet + Vec2{0, h * 0.3f};
  p.Ellipse(feet + Vec2{0, -h * 0.02f}, {h * 0.28f, h * 0.06f}, Palette::Shadow());
  // Arms up in a cheer, swinging with `wave`.
  for (float side : {-1.0f, 1.0f}) {
    float ang = kPi * 0.5f + side * (0.75f + 0.25f * std::sin(wave + side));
    Vec2 shoulder = torso + Vec2{side * h * 0.16f, h * 0.16f};
    Vec2 hand = shoulder + Vec2{std::cos(ang), std::sin(ang)} * (h * 0.3f);
    p.OutlinedLine(shoulder, hand, h * 0.11f, body, line);
    p.OutlinedCircle(hand, h * 0.07f, Palette::Skin(), line * 0.8f);
  }
  // Drawn after the arms so that it covers their shoulder ends.
  p.OutlinedRoundedRect(torso, {h * 0.42f, h * 0.56f}, h * 0.18f, body, line);
  p.RoundedRect(torso + Vec2{-h * 0.08f, h * 0.1f}, {h * 0.1f, h * 0.24f}, h * 0.05f, Palette::White().WithAlpha(80));
  p.OutlinedCircle(head, headR, Palette::Skin(), line);
  p.Arc(head, headR - line * 0.5f, kPi * 0.15f, kPi * 0.85f, headR * 0.45f, body.Darker(0.15f), false);
  p.Circle(head + Vec2{-headR * 0.35f, -headR * 0.15f}, headR * 0.12f, kInk);
  p.Circle(head + Vec2{headR * 0.35f, -headR * 0.15f}, headR * 0.12f, kInk);
  p.Arc(head + Vec2{0, -headR * 0.3f}, headR * 0.3f, kPi * 1.15f, kPi * 1.85f, headR * 0.1f, kInk, true);
}

void RobotHead(Painter& p, Vec2 c, float s, Color body) {
  float line = std::max(2.0f, s * 0.04f);
  p.OutlinedLine(c + Vec2{0, s * 0.3f}, c + Vec2{0, s * 0.48f}, s * 0.05f, Palette::Grey(), line);
  p.OutlinedCircle(c + Vec2{0, s * 0.5f}, s * 0.07f, Palette::Orange(), line);
  for (float side : {-1.0f, 1.0f})
    p.OutlinedRoundedRect(c + Vec2{side * s * 0.47f, 0}, {s * 0.1f, s * 0.26f}, s * 0.04f, Palette::GreyDark(), line);
  // The head hides the antenna's foot and the inner edges of the ears, so it has to follow them.
  p.OutlinedRoundedRect(c, {s * 0.86f, s * 0.66f}, s * 0.16f, body, line);
  p.RoundedRect(c + Vec2{0, s * 0.2f}, {s * 0.6f, s * 0.08f}, s * 0.04f, Palette::White().WithAlpha(90));
  p.OutlinedRoundedRect(c + Vec2{0, -s * 0.02f}, {s * 0.66f, s * 0.3f}, s * 0.1f, Color::Rgb(0x23304A), line * 0.8f);
  for (float side : {-1.0f, 1.0f}) {
    p.Circle(c + Vec2{side * s * 0.16f, -s * 0.02f}, s * 0.075f, Color::Rgb(0x7DF9FF));
    p.Circle(c + Vec2{side * s * 0.16f - s * 0.02f, 0}, s * 0.025f, Palette::White());
  }
  p.Arc(c + Vec2{0, -s * 0.12f}, s * 0.12f, kPi * 1.2f, kPi * 1.8f, s * 0.03f, Color::Rgb(0x7DF9FF), true);
}

void Car(Painter& p, Vec2 c, float len, float angle, Color body) {
  // From here on, coordinates are local to the car: the origin is its centre and +x its nose,
  // where the headlights sit.
  p.Push(Affine2::Translate(c) * Affine2::Rotate(angle));
  float w = len * 0.55f, line = std::max(2.0f, len * 0.045f);
  p.RoundedRectShadow({0, 0}, {len, w}, w * 0.3f, p.ScreenDir({0.3f, -1}) * (len * 0.08f), len * 0.12f);
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      p.OutlinedRoundedRect({sx * len * 0.3f, sy * w * 0.5f}, {len * 0.22f, w * 0.2f}, w * 0.06f, kInk.Lighter(0.1f),
                            line * 0.6f);
  // The wheels are centred on the body's long edges, so the body covers their inner halves and
  // only the outer halves stick out.
  p.OutlinedRoundedRect({0, 0}, {len, w}, w * 0.32f, body, line);
  p.RoundedRect({len * 0.06f, 0}, {len * 0.42f, w * 0.7f}, w * 0.2f, body.Darker(0.2f));
  p.RoundedRect({len * 0.14f, 0}, {len * 0.16f, w * 0.62f}, w * 0.12f, Color::Rgb(0xA9E4FF));
  p.RoundedRect({-len * 0.18f, 0}, {len * 0.1f, w * 0.56f}, w * 0.1f, Color::Rgb(0x7FC6EA));
  p.Line({-len * 0.44f, w * 0.18f}, {len * 0.3f, w * 0.18f}, w * 0.07f, Palette::White().WithAlpha(150));
  p.Circle({len * 0.45f, w * 0.3f}, w * 0.07f, Palette::Gold().Lighter(0.4f));
  p.Circle({len * 0.45f, -w * 0.3f}, w * 0.07f, Palette::Gold().Lighter(0.4f));
  p.Pop();
}

void Tank(Painter& p, Vec2 c, float len, float angle, float aim, Color body) {
  p.Push(Affine2::Translate(c) * Affine2::Rotate(angle));
  float w = len * 0.78f, line = std::max(2.0f, len * 0.04f);
  p.RoundedRectShadow({0, 0}, {len, w}, len * 0.1f, p.ScreenDir({0.3f, -1}) * (len * 0.07f), len * 0.12f);
  for (float sy : {-1.0f, 1.0f}) {
    p.OutlinedRoundedRect({0, sy * w * 0.4f}, {len * 1.04f, w * 0.26f}, w * 0.08f, Color::Rgb(0x3C3A48), line * 0.8f);
    // Six tread marks run from -0.42 to +0.42 of the length, in steps of 0.168.
    for (int i = 0; i < 6; ++i)
      p.Line({-len * 0.42f + len * 0.168f * float(i), sy * w * 0.29f},
             {-len * 0.42f + len * 0.168f * float(i), sy * w * 0.51f}, line * 0.7f, Color::Rgb(0x605E70), false);
  }
  p.OutlinedRoundedRect({0, 0}, {len * 0.86f, w * 0.58f}, len * 0.1f, body, line);
  p.RoundedRect({-len * 0.05f, w * 0.12f}, {len * 0.6f, w * 0.08f}, w * 0.04f, body.Lighter(0.3f));
  p.Pop();
  // The hull's frame is popped before this one is pushed, so aim is measured from the canvas and
  // not from the hull. A caller who wants the gun to point straight ahead must pass the same value
  // as angle.
  p.Push(Affine2::Translate(c) * Affine2::Rotate(aim));
  p.OutlinedRoundedRect({len * 0.36f, 0}, {len * 0.5f, len * 0.13f}, len * 0.04f, body.Darker(0.2f), line);
  p.OutlinedRoundedRect({len * 0.62f, 0}, {len * 0.08f, len * 0.18f}, len * 0.02f, body.Darker(0.3f), line * 0.8f);
  // The turret covers the root of the barrel, which starts 0.11 len from the centre, well inside
  // the turret's 0.24 radius.
  p.OutlinedCircle({0, 0}, len * 0.24f, body.Darker(0.05f), line);
  p.Circle({-len * 0.05f, len * 0.06f}, len * 0.08f, Palette::White().WithAlpha(90));
  p.Pop();
}

namespace {
constexpr float kWindowRadius = 16;
constexpr float kRestingPose = 1.5f;  // seconds into a card's scene
}  // namespace

void WindowBg(Painter& p, Vec2 w, Color top, Color bottom) {
  p.GradientRoundedRect({0, 0}, w, kWindowRadius, top, bottom);
}

void Card(Painter& p, const eng::ArtParams& a, Color accent, const CardScene& scene, std::string_view label) {
  // Sizes are taken as absolute values, so a negative size draws like a positive one; a zero side
  // draws nothing.
  Vec2 s = AbsSize(a);
  if (s.x <= 0 || s.y <= 0) return;
  const bool off = a.variant == kDisabled;
  Vec2 face = Slab(p, s, std::min(s.x, s.y) * 0.12f, TintOr(a, accent), a.variant, a.time);
  Vec2 win{s.x - 30, s.y * 0.68f};
  // The window hangs 15 units below the top of the face. On an unpressed 300 by 200 card it is 270
  // by 136, centred at y = 17, and spans -51 to 85. Being measured from face, it sinks with a
  // pressed slab.
  Vec2 wc = face + Vec2{0, s.y * 0.5f - 15 - win.y * 0.5f};
  p.RoundedRect(wc, win + Vec2{8, 8}, kWindowRadius + 4, kInk);
  p.Push(Affine2::Translate(wc));
  // Only the card under focus (or a finger) plays its little scene; the others hold a pose from a
  // moment into it (at the very start some scenes are still empty), so a window keeps them in
  // textures instead of redrawing a dozen scenes every frame.
  const bool live = a.variant == kFocused || a.variant == kPressed;
  scene(p, win, live ? a.time : kRestingPose);
  if (off) {
    p.RoundedRect({0, 0}, win, kWindowRadius, Color::Rgb(0x3A3F55, 165));
    Padlock(p, {0, 0}, win.y * 0.42f);
  }
  // Glass glint across the window.
  p.RoundedRect({-win.x * 0.2f, win.y * 0.5f - 12}, {win.x * 0.45f, 7}, 3.5f,
                Palette::White().WithAlpha(off ? 30 : 80));
  p.Pop();
  if (!label.empty()) {
    // Halfway between the window's lower edge and the face's lower edge; for the 300 by 200 card
    // that is (-51 - 100) / 2 = -75.5.
    float plateY = (wc.y - win.y * 0.5f + face.y - s.y * 0.5f) * 0.5f;
    float size = std::min(s.y * 0.2f, (s.y * 0.5f - (wc.y - face.y) + win.y * 0.5f) * 0.9f);
    // Slab greys only its own copy of the colour, so the caption's outline has to be greyed here
    // too in order to match.
    Color fill = off ? Greyed(TintOr(a, accent)) : TintOr(a, accent);
    p.Text(label, {face.x, plateY}, size, Caption(Palette::White(), fill.Darker(0.6f), size * 0.1f), s.x * 0.8f);
  }
}

void NumberBadge(Painter& p, Vec2 c, float r, int n, Color ring) {
  p.CircleShadow(c, r, p.ScreenDir({0, -1}) * (r * 0.15f), r * 0.3f);
  p.OutlinedCircle(c, r, ring, std::max(2.0f, r * 0.12f));
  // The dark disc leaves the outer 26% of the radius as the coloured ring.
  p.Circle(c, r * 0.74f, kInk.Lighter(0.08f));
  float size = r * 1.05f;
  p.Text(std::to_string(n), c + Vec2{0, -r * 0.03f}, size, Caption(Palette::White()), r * 1.3f);
}

}  // namespace pg::art
