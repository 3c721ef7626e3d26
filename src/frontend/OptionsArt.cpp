/*
 * Draws the option icons as vector shapes and registers them by name. Icon wraps a shape function,
 * scales the painter so the icon is one unit across, and calls the shape once per pass. The shape
 * passes its Ink to helpers such as Fill and Stroke, which take colour and extra width from it.
 * One description of the geometry therefore serves shadow, outline and fill. SeatChip bypasses
 * this and draws in the object's own units.
 */
#include "OptionsArt.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg {
namespace {
using eng::Affine2;
using eng::ArtParams;
using eng::Color;
using eng::Painter;
using eng::Vec2;
namespace Palette = eng::Palette;

constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.045f;  // outline width, in icon units (the icon is 1 unit across)

// Icons draw their parts three times: a soft drop shadow, the dark outline, then the fills, so
// one outline runs round the whole glyph.
enum class Pass { Shadow, Outline, Fill };

// Holds the rule for one pass: the shadow and outline passes replace a part's own colour, and the
// fill pass keeps it. Grow adds kLine on both sides, so a 0.07 stroke becomes 0.16 wide outside
// the fill pass.
struct Ink {
  Pass pass;
  Color main;
  Color Of(Color own) const {
    return pass == Pass::Fill ? own : pass == Pass::Outline ? Palette::Outline() : Palette::Shadow();
  }
  float Grow() const { return pass == Pass::Fill ? 0 : kLine * 2; }
};

// Outside the fill pass a 0.09 line follows the edge and reaches 0.045 beyond it. The later fill
// covers the inner half, leaving the outline.
void Fill(Painter& p, const Ink& k, const std::vector<Vec2>& pts, Color own) {
  p.Polygon(pts, k.Of(own));
  if (k.pass != Pass::Fill) p.Polyline(pts, k.Grow(), k.Of(own), true, true);
}

void Stroke(Painter& p, const Ink& k, const std::vector<Vec2>& pts, float width, Color own) {
  p.Polyline(pts, width + k.Grow(), k.Of(own), false, true);
}

void ArcStroke(Painter& p, const Ink& k, Vec2 c, float r, float a0, float a1, float width, Color own) {
  p.Arc(c, r, a0, a1, width + k.Grow(), k.Of(own), true);
}

std::vector<Vec2> RoundRect(Vec2 c, Vec2 size, float radius) {
  std::vector<Vec2> pts;
  Painter::RoundedRectPoints(c, size, radius, 5, &pts);
  return pts;
}

void Cross(Painter& p, const Ink& k, Vec2 c, float half, float width, Color own) {
  Stroke(p, k, {c + Vec2{-half, -half}, c + Vec2{half, half}}, width, own);
  Stroke(p, k, {c + Vec2{-half, half}, c + Vec2{half, -half}}, width, own);
}

void Speaker(Painter& p, const Ink& k, Vec2 at) {
  std::vector<Vec2> body{{-0.19f, 0.11f}, {-0.04f, 0.11f},  {0.15f, 0.29f},
                         {0.15f, -0.29f}, {-0.04f, -0.11f}, {-0.19f, -0.11f}};
  for (Vec2& v : body) v += at;
  Fill(p, k, body, k.main);
}

void Sound(Painter& p, const Ink& k) {
  // The speaker is moved left to make room for the waves. The outer arc is centred at x 0.05 with
  // radius 0.25, so with half its width and the outline it ends at 0.38, inside the icon's 0.5.
  const Vec2 at{-0.12f, 0};
  Speaker(p, k, at);
  ArcStroke(p, k, at + Vec2{0.17f, 0}, 0.12f, -0.85f, 0.85f, 0.07f, k.main);
  ArcStroke(p, k, at + Vec2{0.17f, 0}, 0.25f, -0.8f, 0.8f, 0.07f, k.main);
}

void SoundOff(Painter& p, const Ink& k) {
  Speaker(p, k, {-0.14f, 0});
  Cross(p, k, {0.25f, 0}, 0.1f, 0.08f, eng::SeatColors::Red());
}

void Phone(Painter& p, const Ink& k) {
  Fill(p, k, RoundRect({0, 0}, {0.34f, 0.6f}, 0.07f), k.main);
  // The screen, glint and button lie inside the body and need no outline or shadow, so they are
  // drawn once.
  if (k.pass != Pass::Fill) return;
  p.RoundedRect({0, 0.03f}, {0.23f, 0.4f}, 0.03f, Palette::Outline().WithAlpha(200));
  p.RoundedRect({-0.04f, 0.13f}, {0.07f, 0.14f}, 0.02f, Palette::White().WithAlpha(70));
  p.Circle({0, -0.235f}, 0.03f, Palette::Outline().WithAlpha(200));
}

void Vibrate(Painter& p, const Ink& k) {
  Phone(p, k);
  for (float side : {-1.0f, 1.0f}) {
    for (int ring = 0; ring < 2; ++ring) {
      // The inner zigzag sits at x 0.285 with half height 0.2, the outer one at 0.4 with 0.12.
      // Multiplying both x and amp by side makes the left pair a mirror image of the right.
      float x = side * (0.285f + 0.115f * float(ring)), h = ring == 0 ? 0.2f : 0.12f, amp = 0.03f;
      std::vector<Vec2> zig;
      const int n = 4;
      for (int i = 0; i <= n; ++i) zig.push_back({x + (i % 2 ? amp : -amp) * side, -h + 2 * h * float(i) / float(n)});
      Stroke(p, k, zig, 0.045f, k.main);
    }
  }
}

void VibrateOff(Painter& p, const Ink& k) {
  Phone(p, k);
  Stroke(p, k, {{-0.33f, -0.33f}, {0.33f, 0.33f}}, 0.08f, eng::SeatColors::Red());
}

void Gear(Painter& p, const Ink& k) {
  std::vector<Vec2> pts;
  const int teeth = 8;
  const float rIn = 0.32f, rOut = 0.43f;
  // Each tooth adds four points: root, tip, tip, root. Teeth are 0.785 radians apart, so after one
  // ends at 0.27 the next starts at 0.515, and the edge between them is the gap.
  for (int i = 0; i < teeth; ++i) {
    float t = 2 * kPi * float(i) / float(teeth);
    for (auto [da, r] : {std::pair{-0.27f, rIn}, {-0.15f, rOut}, {0.15f, rOut}, {0.27f, rIn}})
      pts.push_back({std::cos(t + da) * r, std::sin(t + da) * r});
  }
  Fill(p, k, pts, k.main);
  if (k.pass != Pass::Fill) return;
  p.Ring({0, 0}, rIn * 0.72f, rIn * 0.8f, k.main.Darker(0.15f));
  p.Circle({0, 0}, 0.13f, Palette::Outline());
}

void Close(Painter& p, const Ink& k) { Cross(p, k, {0, 0}, 0.24f, 0.13f, k.main); }

// A cup on a stand: the win tallies.
void Trophy(Painter& p, const Ink& k) {
  const Color gold = Palette::Gold();
  // The handles are half circles. The left one runs from a quarter turn to three quarters, so it
  // bulges outward, and the right one mirrors it.
  ArcStroke(p, k, {-0.2f, 0.16f}, 0.11f, kPi * 0.5f, kPi * 1.5f, 0.06f, gold);
  ArcStroke(p, k, {0.2f, 0.16f}, 0.11f, -kPi * 0.5f, kPi * 0.5f, 0.06f, gold);
  Fill(p, k, {{-0.24f, 0.33f}, {0.24f, 0.33f}, {0.17f, 0.02f}, {0.05f, -0.08f}, {-0.05f, -0.08f}, {-0.17f, 0.02f}},
       gold);
  Fill(p, k, RoundRect({0, -0.16f}, {0.09f, 0.18f}, 0.02f), gold.Darker(0.12f));
  // Only the stand takes the icon's tint, while the cup stays gold.
  Fill(p, k, RoundRect({0, -0.3f}, {0.36f, 0.1f}, 0.03f), k.main);
  if (k.pass != Pass::Fill) return;
  p.Star({0, 0.17f}, 0.09f, 0.04f, 5, Palette::White().WithAlpha(220));
}

// The four seats' shapes, each on its seat's colour: the seat shapes switch.
void SeatShapeGrid(Painter& p, const Ink& k, bool on) {
  const Vec2 at[4] = {{-0.17f, -0.17f}, {0.17f, 0.17f}, {-0.17f, 0.17f}, {0.17f, -0.17f}};  // seats' corners
  for (int s = 0; s < 4; ++s) {
    // SeatShapes::Draw takes no Ink, so this grid cannot follow the three passes. A plain disc
    // stands for the shadow, the outline pass is skipped, and the shapes are drawn in the fill
    // pass.
    if (k.pass == Pass::Shadow) {
      p.Circle(at[s], 0.15f, Palette::Shadow());
      continue;
    }
    if (k.pass != Pass::Fill) continue;
    // In the off state each seat colour is moved 70 percent of the way to grey.
    Color face = on ? eng::SeatColors::Of(s) : Color::Lerp(eng::SeatColors::Of(s), Palette::Grey(), 0.7f);
    eng::SeatShapes::Draw(p, s, at[s], 0.15f, face);
  }
}

void Shapes(Painter& p, const Ink& k) { SeatShapeGrid(p, k, true); }

void ShapesOff(Painter& p, const Ink& k) {
  SeatShapeGrid(p, k, false);
  const std::vector<Vec2> slash{{-0.36f, -0.36f}, {0.36f, 0.36f}};
  // The shapes draw in the fill pass, over the slash's outline: it gets its outline again there.
  if (k.pass == Pass::Fill) Stroke(p, Ink{Pass::Outline, k.main}, slash, 0.08f, {});
  Stroke(p, k, slash, 0.08f, eng::SeatColors::Red());
}

// A gamepad: the controls card.
void Pad(Painter& p, const Ink& k) {
  std::vector<Vec2> body;
  Painter::RoundedRectPoints({0, 0.02f}, {0.78f, 0.4f}, 0.17f, 5, &body);
  Fill(p, k, body, k.main);
  // The grips overlap the body in the same colour, so the fill pass hides the outlines where they
  // meet and the pad reads as one piece.
  for (float side : {-1.0f, 1.0f}) Fill(p, k, RoundRect({side * 0.25f, -0.14f}, {0.22f, 0.3f}, 0.1f), k.main);
  if (k.pass != Pass::Fill) return;
  const Color ink = Palette::Outline();
  p.RoundedRect({-0.2f, 0.03f}, {0.17f, 0.055f}, 0.015f, ink);
  p.RoundedRect({-0.2f, 0.03f}, {0.055f, 0.17f}, 0.015f, ink);
  const Color buttons[4] = {eng::SeatColors::Red(), eng::SeatColors::Blue(), eng::SeatColors::Green(),
                            eng::SeatColors::Yellow()};
  // The four buttons form a diamond, each 0.07 from its centre at (0.2, 0.04).
  const Vec2 at[4] = {{0.2f, -0.03f}, {0.27f, 0.04f}, {0.2f, 0.11f}, {0.13f, 0.04f}};
  for (int i = 0; i < 4; ++i) p.OutlinedCircle(at[i], 0.035f, buttons[i], 0.02f);
}

// A seat's chip on the controls card: a disc of its colour carrying its shape.
void SeatChip(Painter& p, const ArtParams& a) {
  // Sizes are scaled by r here because no unit scale has been pushed. The absolute values keep a
  // negative size usable, and a zero size draws nothing.
  float r = std::min(std::fabs(a.size.x), std::fabs(a.size.y)) * 0.5f;
  if (r <= 0) return;
  const Color c = a.tint.a == 0 ? Palette::Grey() : a.tint;
  p.CircleShadow({0, 0}, r * 0.9f, p.ScreenDir({0, -1}) * (r * 0.1f), r * 0.2f);
  p.OutlinedCircle({0, 0}, r * 0.88f, c, r * 0.1f);
  p.Ellipse({-r * 0.25f, r * 0.4f}, {r * 0.3f, r * 0.14f}, Palette::White().WithAlpha(90), 0.5f);
  // Gets the colour and no seat index, so the shape can only follow from the tint.
  eng::SeatShapes::DrawFor(p, c, {0, 0}, r * 0.5f);
}

// Returns a painter callback holding its own copy of the shape function. The smaller side sets the
// scale, so a 64 by 48 object gets a 48 unit icon with an outline of 2.16.
template <class Shape>
eng::ArtFn Icon(Shape shape) {
  return [shape](Painter& p, const ArtParams& a) {
    float s = std::min(std::fabs(a.size.x), std::fabs(a.size.y));
    if (s <= 0) return;
    // A tint with zero alpha counts as not set and gives white.
    Color main = a.tint.a == 0 ? Palette::White() : a.tint;
    p.Push(Affine2::Scale(s));
    // The order matters, since each pass paints over the one before. Every Push needs its Pop, or
    // the shift and scale would carry over into later drawing.
    for (Pass pass : {Pass::Shadow, Pass::Outline, Pass::Fill}) {
      p.Push(Affine2::Translate(pass == Pass::Shadow ? p.ScreenDir({0.0f, -0.045f}) : Vec2{0, 0}));
      shape(p, Ink{pass, main});
      p.Pop();
    }
    p.Pop();
  };
}

}  // namespace

void RegisterOptionsArt(eng::Module& m) {
  m.Art("IconSound", Icon(Sound));
  m.Art("IconSoundOff", Icon(SoundOff));
  m.Art("IconVibrate", Icon(Vibrate));
  m.Art("IconVibrateOff", Icon(VibrateOff));
  m.Art("IconGear", Icon(Gear));
  m.Art("IconClose", Icon(Close));
  m.Art("IconTrophy", Icon(Trophy));
  m.Art("IconShapes", Icon(Shapes));
  m.Art("IconShapesOff", Icon(ShapesOff));
  m.Art("IconPad", Icon(Pad));
  // Passed without Icon because it already has the callback's signature and handles size and tint
  // itself.
  m.Art("SeatChip", SeatChip);
}

}  // namespace pg
