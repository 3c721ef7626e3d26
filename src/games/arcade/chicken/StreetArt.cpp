// The pieces both street games draw: the traffic's cars, the streets and the walkers (walking,
// carrying, bumped and knocked down).
#include "StreetArt.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

constexpr float kLine = 0.035f;  // outline of the small world pieces, in their own units
const Color kTyre = Color::Rgb(0x24222C);
const Color kGlass = Color::Rgb(0x34466A);
const Color kGlassLight = Color::Rgb(0x7FA6D8);
const Color kAsphalt = Color::Rgb(0x4A4D57);
const Color kCurb = Color::Rgb(0xC9C6BE);
const Color kHeadlight = Color::Rgb(0xFFF3B8);
const Color kTailLight = Color::Rgb(0xE8323C);

// ---- cars ----------------------------------------------------------------------------------------

// A car's glass, drawn as a trapezoid from the half widths at its two ends.
void Glass(Painter& p, float y0, float w0, float y1, float w1) {
  const Vec2 q[4] = {{-w0, y0}, {w0, y0}, {w1, y1}, {-w1, y1}};
  p.OutlinedPolygon(q, kGlass, kLine * 0.7f);
  const Vec2 shine[4] = {{-w0 * 0.7f, y0 + (y1 - y0) * 0.15f},
                         {-w0 * 0.2f, y0 + (y1 - y0) * 0.15f},
                         {-w1 * 0.55f, y1 - (y1 - y0) * 0.2f},
                         {-w1 * 0.85f, y1 - (y1 - y0) * 0.2f}};
  p.Polygon(shine, kGlassLight.WithAlpha(150));
}

void Wheels(Painter& p, float hw, std::initializer_list<float> ys, Vec2 wheel) {
  for (float y : ys)
    for (float sx : {-1.0f, 1.0f}) {
      // The tyre is all but the outline's colour: one shape the size of both shows the same.
      const float o = kLine * 0.8f;
      lean::RoundedRect(p, {sx * hw, y}, wheel + Vec2{o, o}, wheel.x * 0.35f + o * 0.5f, kTyre);
    }
}

void Lights(Painter& p, float hw, float hl) {
  for (float sx : {-1.0f, 1.0f}) {
    lean::OutlinedRoundedRect(p, {sx * hw * 0.66f, hl - 0.035f}, {hw * 0.42f, 0.06f}, 0.025f, kHeadlight, kLine * 0.6f);
    lean::OutlinedRoundedRect(p, {sx * hw * 0.7f, -hl + 0.03f}, {hw * 0.36f, 0.05f}, 0.02f, kTailLight, kLine * 0.6f);
  }
}

// Every kind is drawn in a frame of its own size: x across (half width hw), y along (half length hl).
void Sedan(Painter& p, float hw, float hl, Color paint, bool taxi, bool police, float t) {
  Wheels(p, hw * 0.98f, {hl * 0.55f, -hl * 0.55f}, {hw * 0.34f, hl * 0.28f});
  lean::OutlinedRoundedRect(p, {0, 0}, {hw * 2, hl * 2}, hw * 0.55f, paint, kLine);
  lean::RoundedRect(p, {-hw * 0.55f, 0}, {hw * 0.35f, hl * 1.5f}, hw * 0.2f, paint.Lighter(0.22f));
  // Hood and boot creases, then the cabin.
  lean::Line(p, {-hw * 0.45f, hl * 0.88f}, {-hw * 0.5f, hl * 0.45f}, 0.02f, paint.Darker(0.25f));
  lean::Line(p, {hw * 0.45f, hl * 0.88f}, {hw * 0.5f, hl * 0.45f}, 0.02f, paint.Darker(0.25f));
  Glass(p, hl * 0.38f, hw * 0.8f, hl * 0.12f, hw * 0.62f);
  Glass(p, -hl * 0.46f, hw * 0.72f, -hl * 0.32f, hw * 0.62f);
  Color roof = police ? Palette::White() : paint.Lighter(0.08f);
  lean::OutlinedRoundedRect(p, {0, -hl * 0.1f}, {hw * 1.3f, hl * 0.42f}, hw * 0.2f, roof, kLine * 0.7f);
  for (float sx : {-1.0f, 1.0f})
    lean::OutlinedEllipse(p, {sx * hw * 1.02f, hl * 0.3f}, {hw * 0.12f, hw * 0.08f}, paint.Darker(0.2f), kLine * 0.5f);
  if (taxi) {
    lean::OutlinedRoundedRect(p, {0, -hl * 0.08f}, {hw * 0.8f, hl * 0.16f}, 0.03f, Palette::Cream(), kLine * 0.6f);
    for (int k = 0; k < 4; ++k)
      p.Rect({-hw * 0.3f + hw * 0.2f * float(k), -hl * 0.08f}, {hw * 0.1f, hl * 0.07f},
             k % 2 ? Palette::Outline() : Palette::Cream());
    for (int k = 0; k < 6; ++k)
      for (float sx : {-1.0f, 1.0f})
        p.Rect({sx * hw * 0.9f, -hl * 0.55f + hl * 0.2f * float(k)}, {hw * 0.12f, hl * 0.1f},
               k % 2 ? Palette::Outline() : Palette::White());
  }
  if (police) {
    // The light bar flashes red and blue in turn.
    bool phase = std::fmod(t * 3.0f, 1.0f) < 0.5f;
    Color red = kTailLight, blue = Color::Rgb(0x2F6BFF);
    lean::OutlinedRoundedRect(p, {0, -hl * 0.08f}, {hw * 1.1f, hl * 0.12f}, 0.03f, Palette::GreyDark(), kLine * 0.6f);
    lean::RoundedRect(p, {-hw * 0.3f, -hl * 0.08f}, {hw * 0.45f, hl * 0.08f}, 0.02f, phase ? red : red.Darker(0.5f));
    lean::RoundedRect(p, {hw * 0.3f, -hl * 0.08f}, {hw * 0.45f, hl * 0.08f}, 0.02f, phase ? blue.Darker(0.5f) : blue);
    lean::Circle(p, {phase ? -hw * 0.3f : hw * 0.3f, -hl * 0.08f}, hw * 0.7f, (phase ? red : blue).WithAlpha(60));
    lean::RoundedRect(p, {0, hl * 0.62f}, {hw * 1.2f, hl * 0.14f}, 0.03f, Color::Rgb(0x1F3B8C));
  }
  Lights(p, hw, hl);
}

void Hatch(Painter& p, float hw, float hl, Color paint) {
  Wheels(p, hw * 0.98f, {hl * 0.52f, -hl * 0.55f}, {hw * 0.34f, hl * 0.3f});
  lean::OutlinedRoundedRect(p, {0, 0}, {hw * 2, hl * 2}, hw * 0.7f, paint, kLine);
  lean::RoundedRect(p, {-hw * 0.5f, hl * 0.1f}, {hw * 0.35f, hl * 1.2f}, hw * 0.2f, paint.Lighter(0.22f));
  Glass(p, hl * 0.45f, hw * 0.78f, hl * 0.2f, hw * 0.64f);
  Glass(p, -hl * 0.78f, hw * 0.64f, -hl * 0.62f, hw * 0.6f);
  lean::OutlinedRoundedRect(p, {0, -hl * 0.2f}, {hw * 1.3f, hl * 0.75f}, hw * 0.25f, paint.Lighter(0.1f), kLine * 0.7f);
  lean::Circle(p, {0, -hl * 0.2f}, hw * 0.18f, paint.Darker(0.15f));  // sunroof
  Lights(p, hw, hl);
}

void Van(Painter& p, float hw, float hl, Color paint, bool boxTruck) {
  Wheels(p, hw * 0.98f, {hl * 0.62f, -hl * 0.6f}, {hw * 0.32f, hl * 0.22f});
  if (boxTruck) {
    // A cab with a tall box behind it.
    lean::OutlinedRoundedRect(p, {0, hl * 0.7f}, {hw * 1.9f, hl * 0.6f}, hw * 0.4f, paint, kLine);
    Glass(p, hl * 0.9f, hw * 0.75f, hl * 0.72f, hw * 0.7f);
    lean::OutlinedRoundedRect(p, {0, -hl * 0.2f}, {hw * 2, hl * 1.6f}, hw * 0.12f, Palette::Cream(), kLine);
    lean::RoundedRect(p, {-hw * 0.6f, -hl * 0.2f}, {hw * 0.35f, hl * 1.4f}, 0.03f, Palette::White().WithAlpha(150));
    for (int k = 0; k < 3; ++k)
      lean::Line(p, {-hw * 0.8f, -hl * 0.7f + hl * 0.4f * float(k)}, {hw * 0.8f, -hl * 0.7f + hl * 0.4f * float(k)}, 0.02f,
             Palette::Grey());
    lean::RoundedRect(p, {0, -hl * 0.2f}, {hw * 1.2f, hl * 0.35f}, 0.05f, paint);
  } else {
    lean::OutlinedRoundedRect(p, {0, 0}, {hw * 2, hl * 2}, hw * 0.4f, paint, kLine);
    Glass(p, hl * 0.82f, hw * 0.8f, hl * 0.62f, hw * 0.74f);
    lean::OutlinedRoundedRect(p, {0, -hl * 0.12f}, {hw * 1.6f, hl * 1.35f}, hw * 0.15f, paint.Lighter(0.12f), kLine * 0.6f);
    for (int k = 0; k < 3; ++k)
      lean::Line(p, {-hw * 0.6f, -hl * 0.55f + hl * 0.35f * float(k)}, {hw * 0.6f, -hl * 0.55f + hl * 0.35f * float(k)},
             0.025f, paint.Darker(0.15f));
  }
  Lights(p, hw, hl);
}

void Pickup(Painter& p, float hw, float hl, Color paint) {
  Wheels(p, hw * 0.98f, {hl * 0.58f, -hl * 0.55f}, {hw * 0.34f, hl * 0.24f});
  lean::OutlinedRoundedRect(p, {0, hl * 0.32f}, {hw * 2, hl * 1.36f}, hw * 0.45f, paint, kLine);
  Glass(p, hl * 0.55f, hw * 0.8f, hl * 0.35f, hw * 0.68f);
  lean::OutlinedRoundedRect(p, {0, hl * 0.15f}, {hw * 1.35f, hl * 0.35f}, hw * 0.2f, paint.Lighter(0.1f), kLine * 0.6f);
  // The open bed with two hay bales.
  lean::OutlinedRoundedRect(p, {0, -hl * 0.5f}, {hw * 2, hl * 0.95f}, hw * 0.15f, paint.Darker(0.2f), kLine);
  lean::RoundedRect(p, {0, -hl * 0.5f}, {hw * 1.6f, hl * 0.8f}, hw * 0.1f, Color::Rgb(0x6B4A2E));
  const Color straw = Color::Rgb(0xE8C25A);
  for (float y : {-0.3f, -0.68f}) {
    lean::OutlinedRoundedRect(p, {0, hl * y}, {hw * 1.4f, hl * 0.3f}, 0.04f, straw, kLine * 0.6f);
    lean::Line(p, {-hw * 0.7f, hl * y}, {hw * 0.7f, hl * y}, 0.02f, straw.Darker(0.3f));
  }
  Lights(p, hw, hl);
}

void Bus(Painter& p, float hw, float hl, Color paint) {
  Wheels(p, hw * 0.98f, {hl * 0.68f, -hl * 0.55f, -hl * 0.75f}, {hw * 0.3f, hl * 0.14f});
  lean::OutlinedRoundedRect(p, {0, 0}, {hw * 2, hl * 2}, hw * 0.3f, paint, kLine);
  Glass(p, hl * 0.95f, hw * 0.82f, hl * 0.82f, hw * 0.8f);
  lean::OutlinedRoundedRect(p, {0, -hl * 0.05f}, {hw * 1.7f, hl * 1.65f}, hw * 0.15f, Palette::Cream(), kLine * 0.6f);
  // Windows along both sides and vents on the roof.
  for (int k = 0; k < 6; ++k)
    for (float sx : {-1.0f, 1.0f})
      lean::RoundedRect(p, {sx * hw * 0.92f, hl * 0.65f - hl * 0.26f * float(k)}, {hw * 0.14f, hl * 0.18f}, 0.02f, kGlass);
  for (float y : {0.35f, -0.35f})
    lean::OutlinedRoundedRect(p, {0, hl * y}, {hw * 0.8f, hl * 0.22f}, 0.03f, Palette::Grey(), kLine * 0.5f);
  p.Rect({0, hl * 0.8f}, {hw * 1.7f, hl * 0.05f}, paint);
  Lights(p, hw, hl);
}

void Tractor(Painter& p, float hw, float hl, Color paint, float t) {
  // Big rear tyres with their treads turning, small front ones.
  float roll = std::fmod(t * 2.5f, 1.0f);
  for (float sx : {-1.0f, 1.0f}) {
    Vec2 c{sx * hw * 0.78f, -hl * 0.42f};
    Vec2 sz{hw * 0.5f, hl * 0.62f};
    lean::OutlinedRoundedRect(p, c, sz, hw * 0.14f, kTyre, kLine);
    for (int k = 0; k < 4; ++k) {
      float y = c.y - sz.y * 0.5f + sz.y * std::fmod((float(k) + roll) / 4.0f + 0.1f, 1.0f);
      p.Line({c.x - sz.x * 0.35f, y}, {c.x + sz.x * 0.35f, y}, 0.03f, Color::Rgb(0x4A4556), false);
    }
    lean::OutlinedRoundedRect(p, {sx * hw * 0.62f, hl * 0.58f}, {hw * 0.34f, hl * 0.34f}, 0.04f, kTyre, kLine * 0.8f);
  }
  lean::OutlinedRoundedRect(p, {0, hl * 0.38f}, {hw * 0.9f, hl * 1.0f}, hw * 0.2f, paint, kLine);  // engine hood
  lean::RoundedRect(p, {0, hl * 0.42f}, {hw * 0.3f, hl * 0.8f}, 0.03f, paint.Lighter(0.25f));
  lean::OutlinedCircle(p, {hw * 0.22f, hl * 0.6f}, hw * 0.1f, Palette::GreyDark(), kLine * 0.6f);  // exhaust
  for (int k = 0; k < 3; ++k) {
    float u = std::fmod(t * 1.8f + float(k) / 3.0f, 1.0f);
    lean::Circle(p, {hw * 0.22f - u * 0.1f, hl * 0.6f - u * 0.35f}, 0.05f + u * 0.08f, Palette::Grey().Faded(0.5f * (1 - u)));
  }
  lean::OutlinedRoundedRect(p, {0, -hl * 0.35f}, {hw * 1.15f, hl * 0.85f}, hw * 0.18f, paint.Darker(0.1f), kLine);
  lean::OutlinedRoundedRect(p, {0, -hl * 0.35f}, {hw * 0.9f, hl * 0.6f}, hw * 0.12f, Color::Rgb(0xF4EEDF), kLine * 0.7f);
  lean::OutlinedCircle(p, {0, -hl * 0.4f}, hw * 0.2f, Palette::GreyDark(), kLine * 0.6f);  // the seat
  Lights(p, hw * 0.5f, hl);
}

void Sports(Painter& p, float hw, float hl, Color paint) {
  Wheels(p, hw * 1.0f, {hl * 0.55f, -hl * 0.55f}, {hw * 0.34f, hl * 0.26f});
  const Vec2 body[8] = {{-hw * 0.6f, hl},         {hw * 0.6f, hl},  {hw, hl * 0.55f},   {hw * 0.95f, -hl * 0.6f},
                        {hw * 0.8f, -hl},         {-hw * 0.8f, -hl}, {-hw * 0.95f, -hl * 0.6f}, {-hw, hl * 0.55f}};
  p.OutlinedPolygon(body, paint, kLine);
  for (float sx : {-1.0f, 1.0f}) lean::Line(p, {sx * hw * 0.15f, hl * 0.95f}, {sx * hw * 0.15f, -hl * 0.95f}, 0.05f, Palette::White());
  Glass(p, hl * 0.25f, hw * 0.72f, hl * 0.0f, hw * 0.55f);
  lean::OutlinedRoundedRect(p, {0, -hl * 0.2f}, {hw * 1.1f, hl * 0.35f}, hw * 0.2f, paint.Darker(0.1f), kLine * 0.6f);
  lean::OutlinedRoundedRect(p, {0, -hl * 0.92f}, {hw * 1.8f, hl * 0.1f}, 0.02f, paint.Darker(0.35f), kLine * 0.6f);
  Lights(p, hw, hl);
}

void Car(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const float hw = s.x * 0.5f, hl = s.y * 0.5f, t = a.time;
  // Each kind has a paint of its own unless the car was given one.
  static const Color kPaint[] = {Color::Rgb(0x3E7CC4), Color::Rgb(0x8E5CF0), Palette::Cream(), Color::Rgb(0x2E9E6A),
                                 Color::Rgb(0xF29E1F), Color::Rgb(0xFFC531), Palette::White(), Color::Rgb(0xD8352A),
                                 Palette::Pink(),      Color::Rgb(0x5B6B7A)};
  const int kind = std::clamp(a.variant, 0, 9);
  const Color paint = TintOr(a, kPaint[kind]);
  // A car drives by in steps of a fraction of a pixel. Drawn from the nearest whole pixel, it only
  // moves by whole pixels from frame to frame, and a window copies it from its texture instead of
  // drawing it again (it sits at most half a pixel off).
  const Vec2 at = p.Transform().Apply({0, 0});
  p.Push(Affine2::Translate(p.Transform().Inverse().ApplyVector({std::round(at.x) - at.x, std::round(at.y) - at.y})));
  lean::RoundedRectShadow(p, p.ScreenDir({0.06f, -0.09f}), s, hw * 0.5f, {0, 0}, 0.12f);
  switch (kind) {
    case 0: Sedan(p, hw, hl, paint, false, false, t); break;
    case 1: Hatch(p, hw, hl, paint); break;
    case 2: Van(p, hw, hl, paint, false); break;
    case 3: Pickup(p, hw, hl, paint); break;
    case 4: Bus(p, hw, hl, paint); break;
    case 5: Sedan(p, hw, hl, paint, true, false, t); break;
    case 6: Sedan(p, hw, hl, paint, false, true, t); break;
    // The tractor's treads and smoke step ten times a second, so it too is copied in between.
    case 7: Tractor(p, hw, hl, paint, std::floor(t * 10) / 10); break;
    case 8: Sports(p, hw, hl, paint); break;
    default: Van(p, hw, hl, paint, true); break;
  }
  p.Pop();
}

// ---- streets -------------------------------------------------------------------------------------

// A straight street along local y, `value` lanes (2 by default) across its width, shoulders at both
// sides. Variant 1 is a city street: stone curbs and a zebra crossing half way along.
void Street(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (s.x <= 0 || s.y <= 0) return;
  const int lanes = std::max(1, a.value > 0 ? int(a.value + 0.5f) : 2);
  const bool city = a.variant >= 1;
  const float curb = city ? 0.14f : 0.1f;
  const float road = s.x - 2 * curb;
  // Curbs (the city's light stone, the country's gravel shoulders), then the asphalt.
  p.Rect({0, 0}, s, city ? kCurb : Color::Rgb(0xB7A88A));
  p.Rect({0, 0}, {road, s.y}, kAsphalt);
  for (float sx : {-1.0f, 1.0f}) {
    p.Rect({sx * (road * 0.5f + curb - 0.02f), 0}, {0.04f, s.y}, Palette::Outline().WithAlpha(120));
    p.Rect({sx * (road * 0.5f - 0.06f), 0}, {0.05f, s.y}, Palette::White().WithAlpha(210));
  }
  // Patches and cracks of the asphalt, fixed per street.
  for (int i = 0; i < int(s.y * 1.5f); ++i) {
    Vec2 c{Range(i, 1, -0.4f, 0.4f) * road, Range(i, 2, -0.48f, 0.48f) * s.y};
    p.Ellipse(c, {Range(i, 3, 0.08f, 0.22f), Range(i, 4, 0.05f, 0.12f)},
              Hash(i, 5) < 0.5f ? kAsphalt.Darker(0.12f) : kAsphalt.Lighter(0.06f), Range(i, 6, 0, kPi));
  }
  // Lane lines: a solid centre pair between the two ways, dashes between lanes of one way.
  const float lane = road / float(lanes);
  for (int k = 1; k < lanes; ++k) {
    float x = -road * 0.5f + lane * float(k);
    bool middle = k * 2 == lanes;
    if (middle) {
      for (float dx : {-0.05f, 0.05f}) p.Rect({x + dx, 0}, {0.045f, s.y}, Palette::Gold());
    } else {
      for (float y = -s.y * 0.5f + 0.2f; y < s.y * 0.5f; y += 0.9f)
        p.Rect({x, y + 0.25f}, {0.06f, 0.5f}, Palette::White().WithAlpha(220));
    }
  }
  if (city) {
    // A zebra crossing half way along.
    for (float x = -road * 0.5f + 0.12f; x < road * 0.5f - 0.1f; x += 0.26f)
      p.Rect({x + 0.07f, 0}, {0.14f, 0.75f}, Palette::White().WithAlpha(200));
  }
}

// ---- walkers -------------------------------------------------------------------------------------

struct WalkerStyle {
  Color seat;
  bool robber;
};

WalkerStyle StyleOf(const ArtParams& a) { return {TintOr(a, Palette::Grey()), (a.variant & 2) != 0}; }

// The head from above, in the seat's colour: a farmer's cap with its peak showing the way it looks,
// or the robber's knitted beanie with a bobble.
void Head(Painter& p, const WalkerStyle& st, float line) {
  if (st.robber) {
    lean::OutlinedDisc(p, {0, 0.01f}, 0.19f, st.seat.Darker(0.15f), line);
    for (int k = 0; k < 3; ++k)
      p.Arc({0, 0.01f}, 0.07f + 0.04f * float(k), kPi * 0.15f, kPi * 0.85f, 0.016f, st.seat.Lighter(0.2f));
    lean::OutlinedDisc(p, {0, -0.01f}, 0.06f, Palette::White(), line * 0.8f);
    lean::OutlinedRoundedRect(p, {0, 0.17f}, {0.24f, 0.07f}, 0.03f, Palette::Outline(), line * 0.5f);  // the mask's band
    return;
  }
  const Vec2 peak[5] = {{-0.14f, 0.08f}, {0.14f, 0.08f}, {0.11f, 0.26f}, {0, 0.29f}, {-0.11f, 0.26f}};
  OutlinedConvex(p, peak, st.seat.Darker(0.35f), line);
  lean::OutlinedDisc(p, {0, 0}, 0.17f, st.seat.Lighter(0.12f), line);
  for (float a : {0.0f, kPi / 3, -kPi / 3}) {
    Vec2 d{std::sin(a), std::cos(a)};
    lean::Line(p, d * 0.04f, d * 0.17f, 0.012f, st.seat.Darker(0.2f));
  }
  lean::OutlinedDisc(p, {0, 0}, 0.035f, st.seat.Lighter(0.3f), line * 0.6f);
  // A faint shine two pixels wide: round ends would not show.
  p.Arc({0, 0}, 0.12f, kPi * 0.6f, kPi * 1.15f, 0.035f, Palette::White().WithAlpha(110), false);
}

void Walker(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const WalkerStyle st = StyleOf(a);
  const bool moving = a.clip == "PlayerMoveChikkenAnimation";
  const bool carrying = (a.variant & 1) != 0;
  const float t = a.clipTime, line = 0.045f;
  const float bumped = a.value > 0 && a.value < 0.8f ? 1 - a.value / 0.8f : 0;
  p.Push(Affine2::Scale(k));
  lean::CircleShadow(p, {0, -0.02f}, 0.36f, p.ScreenDir({0.5f, -0.8f}) * 0.07f, 0.16f);
  // A car's bump sets the figure wobbling.
  p.Push(Affine2::Rotate(bumped * 0.45f * std::sin(a.time * 28)));
  const float step = moving ? std::sin(t * 2 * kPi * 2.2f) : 0;
  // Feet in turn ahead and behind.
  for (float side : {-1.0f, 1.0f}) {
    float y = moving ? 0.2f * step * side : 0.03f;
    lean::OutlinedDisc(p, {0.12f * side, y}, {0.075f, 0.11f}, Color::Rgb(0x5A3E2B), line);
  }
  // Arms: holding the load out in front, or swinging with the stride.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 shoulder{0.27f * side, 0.02f};
    Vec2 hand = carrying ? Vec2{0.19f * side, 0.36f} : Vec2{0.34f * side, 0.0f - (moving ? 0.17f * step * side : 0)};
    // Flat ends: the shoulder's is under the back, the hand's under the hand.
    p.Line(shoulder, hand, 0.13f + line, Palette::Outline(), false);
    p.Line(shoulder, hand, 0.13f - line, st.seat.Darker(0.12f), false);
    lean::OutlinedDisc(p, hand, 0.07f, Palette::Skin(), line * 0.9f);
  }
  // Shoulders and back in the seat colour: the farmer's denim braces, the robber's stripes.
  lean::OutlinedRoundedRect(p, {0, -0.01f}, {0.64f, 0.34f}, 0.16f, st.seat, line);
  // Their ends lie on the back's dark edge, where round ends and square ones look the same.
  if (st.robber)
    for (float y : {-0.1f, 0.08f}) lean::Blade(p, {-0.27f, y}, {0.27f, y}, 0.05f, Palette::Outline().WithAlpha(210));
  else
    for (float side : {-1.0f, 1.0f}) lean::Blade(p, {0.13f * side, 0.15f}, {0.13f * side, -0.17f}, 0.05f, Color::Rgb(0x3B5A9A));
  lean::Disc(p, p.ScreenDir({-0.09f, 0.07f}), {0.12f, 0.06f}, Palette::White().WithAlpha(70));
  Head(p, st, line);
  p.Pop();
  // Bumped: stars circle over the figure.
  if (bumped > 0)
    for (int i = 0; i < 3; ++i) {
      float ang = a.time * 7 + float(i) * 2 * kPi / 3;
      p.OutlinedStar(Vec2{std::cos(ang), std::sin(ang) * 0.6f} * 0.3f + Vec2{0, 0.05f}, 0.09f * bumped + 0.03f,
                     0.04f, 5, Palette::Gold(), 0.02f);
    }
  p.Pop();
}

// Knocked flat by a car: limbs spread, dizzy stars over the head, back up after a blink.
void WalkerDown(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const WalkerStyle st = StyleOf(a);
  const float t = a.clipTime, line = 0.045f;
  p.Push(Affine2::Scale(k));
  // Getting up blinks in the last moments.
  if (t > 1.1f && std::fmod(t * 10, 1.0f) < 0.5f) p.SetOpacity(0.45f);
  float squash = 1 + 0.25f * std::exp(-t * 9) * std::cos(t * 40);
  p.Push(Affine2::Scale(squash, 2 - squash));
  lean::CircleShadow(p, {0, 0}, 0.42f, p.ScreenDir({0.4f, -0.6f}) * 0.05f, 0.2f);
  const Vec2 limbs[4][2] = {{{0.1f, 0.08f}, {0.36f, 0.3f}},
                            {{-0.1f, 0.08f}, {-0.38f, 0.22f}},
                            {{0.08f, -0.2f}, {0.26f, -0.46f}},
                            {{-0.08f, -0.2f}, {-0.22f, -0.48f}}};
  for (int i = 0; i < 4; ++i) {
    lean::OutlinedLine(p, limbs[i][0], limbs[i][1], 0.11f, i < 2 ? st.seat : Color::Rgb(0x3B4A7A), line);
    lean::OutlinedCircle(p, limbs[i][1], 0.06f, i < 2 ? Palette::Skin() : Color::Rgb(0x5A3E2B), line * 0.8f);
  }
  lean::OutlinedRoundedRect(p, {0, -0.05f}, {0.34f, 0.42f}, 0.14f, st.seat, line);
  if (st.robber)
    for (float y : {-0.15f, -0.05f, 0.05f}) lean::Line(p, {-0.15f, y}, {0.15f, y}, 0.03f, Palette::Outline().WithAlpha(200));
  lean::OutlinedCircle(p, {0, 0.28f}, 0.15f, Palette::Skin(), line);
  // Crossed-out eyes.
  for (float sx : {-1.0f, 1.0f}) {
    Vec2 e{0.055f * sx, 0.3f};
    lean::Line(p, e + Vec2{-0.03f, -0.03f}, e + Vec2{0.03f, 0.03f}, 0.02f, Palette::Outline());
    lean::Line(p, e + Vec2{-0.03f, 0.03f}, e + Vec2{0.03f, -0.03f}, 0.02f, Palette::Outline());
  }
  lean::OutlinedEllipse(p, {0, 0.4f}, {0.17f, 0.09f}, st.robber ? st.seat.Darker(0.15f) : st.seat, line * 0.8f);  // the cap, knocked off
  p.Pop();
  for (int i = 0; i < 4; ++i) {
    float ang = t * 6 + float(i) * kPi * 0.5f;
    p.OutlinedStar(Vec2{std::cos(ang) * 0.26f, 0.32f + std::sin(ang) * 0.12f}, 0.07f, 0.03f, 5, Palette::Gold(), 0.018f);
  }
  // A puff of dust where it landed.
  if (t < 0.45f) {
    float u = t / 0.45f;
    for (int i = 0; i < 6; ++i) {
      float ang = float(i) * kPi / 3 + 0.3f;
      lean::Circle(p, Vec2{std::cos(ang), std::sin(ang)} * (0.25f + 0.3f * u), 0.1f * (1 - u) + 0.02f,
               Palette::Cream().Faded(0.8f * (1 - u)));
    }
  }
  p.Pop();
}

}  // namespace

void RegisterStreetArt(Module& m) {
  m.Art("Car", Car);
  m.Art("Street", Street);
  m.Art("Walker", Walker);
  m.Art("WalkerDown", WalkerDown);
}

void DrawCar(Painter& p, Vec2 size, int kind, Color paint, float time) {
  ArtParams a;
  a.size = size;
  a.variant = kind;
  a.tint = paint;
  a.time = time;
  Car(p, a);
}

void DrawWalker(Painter& p, float size, Color seat, int variant, bool walking, float time) {
  ArtParams a;
  a.size = {size, size};
  a.tint = seat;
  a.variant = variant;
  a.clip = walking ? "PlayerMoveChikkenAnimation" : "PlayerStopAnimation";
  a.clipTime = time;
  a.time = time;
  Walker(p, a);
}

void DrawStreet(Painter& p, Vec2 size, int lanes, bool city) {
  ArtParams a;
  a.size = size;
  a.value = float(lanes);
  a.variant = city ? 1 : 0;
  Street(p, a);
}

void OutlinedConvex(Painter& p, std::span<const Vec2> points, Color fill, float outline, Color line) {
  thread_local std::vector<Vec2> grown;
  grown.clear();
  Painter::OffsetConvex(points, outline * 0.5f, &grown);
  p.Polygon(grown, line);
  grown.clear();
  Painter::OffsetConvex(points, -outline * 0.5f, &grown);
  p.Polygon(grown, fill);
}

}  // namespace pg::art
