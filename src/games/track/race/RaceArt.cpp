// Cars, pads, the finish line, checkpoints, lap badges and explosions.
#include "RaceArt.h"

#include "games/track/CoarseShapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pg::raceart {
using namespace eng;

namespace {

constexpr float kLine = 0.035f;  // outline of the small world pieces

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float EaseOut(float t) {
  t = 1 - Clamp01(t);
  return 1 - t * t * t;
}
Color TintOr(const ArtParams& a, Color fallback) { return a.tint.a == 0 ? fallback : a.tint; }

// Car outline in a frame where the car is one unit long, nose along +y.
const Vec2 kBody[] = {{0.0f, 0.5f},    {0.09f, 0.47f},  {0.13f, 0.3f},    {0.22f, 0.18f},
                      {0.25f, -0.08f}, {0.23f, -0.42f}, {-0.23f, -0.42f}, {-0.25f, -0.08f},
                      {-0.22f, 0.18f}, {-0.13f, 0.3f},  {-0.09f, 0.47f}};
constexpr float kWheelX = 0.245f, kWheelFront = 0.27f, kWheelRear = -0.27f;
const Vec2 kWheel{0.11f, 0.2f};

// The car seen from above, seat colour `body`. `flash` draws the white silhouette used to blink.
void DrawCar(Painter& p, const ArtParams& a, bool flash) {
  float L = std::fabs(a.size.y) > 0 ? std::fabs(a.size.y) : 0.9f;
  const Color body = TintOr(a, Palette::Grey());
  const bool driving = a.clip == "RaceCarAnimation";
  const float t = a.clipTime;
  p.Push(Affine2::Rotate(a.variant == 1 ? -kPi * 0.5f : 0) * Affine2::Scale(L));
  if (flash) {
    const Color w = Palette::White().WithAlpha(235);
    for (float sx : {-1.0f, 1.0f})
      for (float y : {kWheelFront, kWheelRear}) p.RoundedRect({kWheelX * sx, y}, kWheel + Vec2{0.03f, 0.03f}, 0.04f, w);
    p.RoundedRect({0, -0.45f}, {0.58f, 0.12f}, 0.04f, w);
    p.RoundedRect({0, 0.42f}, {0.5f, 0.1f}, 0.04f, w);
    p.Polygon(kBody, w);
    p.Pop();
    return;
  }
  {
    std::vector<Vec2> outline;
    // Its blur hides the corners' points.
    Painter::RoundedRectPoints({0, 0}, {0.58f, 1.0f}, 0.14f, 2, &outline);
    p.SoftShadow(outline, p.ScreenDir({0.05f, -0.07f}), 0.09f);
  }
  // Wheels, with tread marks that roll while the car drives.
  const Color tyre = Color::Rgb(0x23202C);
  for (float sx : {-1.0f, 1.0f}) {
    for (float y : {kWheelFront, kWheelRear}) {
      Vec2 c{kWheelX * sx, y};
      coarse::OutlinedRoundedRect(p, c, kWheel, 0.035f, tyre, kLine);
      float roll = driving ? std::fmod(t * 3.0f, 1.0f) : 0.0f;
      for (int k = 0; k < 3; ++k) {
        float yy = c.y - kWheel.y * 0.5f + kWheel.y * std::fmod((float(k) + roll) / 3.0f + 0.17f, 1.0f);
        p.Line({c.x - kWheel.x * 0.32f, yy}, {c.x + kWheel.x * 0.32f, yy}, 0.018f, Color::Rgb(0x4A4556), false);
      }
    }
  }
  // Axles tie the wheels to the body.
  p.Line({-kWheelX, kWheelFront}, {kWheelX, kWheelFront}, 0.05f, Palette::Outline(), false);
  p.Line({-kWheelX, kWheelRear}, {kWheelX, kWheelRear}, 0.05f, Palette::Outline(), false);
  // Rear wing, body, front wing.
  coarse::OutlinedRoundedRect(p, {0, -0.45f}, {0.56f, 0.1f}, 0.035f, body.Darker(0.35f), kLine);
  p.OutlinedPolygon(kBody, body, kLine);
  std::vector<Vec2> side;
  for (Vec2 v : kBody) side.push_back(v * 0.82f + Vec2{0, -0.02f});
  p.Polygon(side, body.Lighter(0.12f));
  coarse::OutlinedRoundedRect(p, {0, 0.43f}, {0.48f, 0.08f}, 0.03f, body.Darker(0.2f), kLine);
  // Racing stripes down the middle.
  for (float sx : {-1.0f, 1.0f}) p.Line({0.045f * sx, -0.4f}, {0.03f * sx, 0.44f}, 0.035f, Palette::White(), false);
  // Cockpit with the driver's helmet; the visor's ends reach on by the half width a round cap would.
  coarse::OutlinedEllipse(p, {0, -0.06f}, {0.11f, 0.17f}, Color::Rgb(0x2C2A3A), kLine * 0.8f);
  coarse::OutlinedEllipse(p, {0, -0.03f}, {0.075f, 0.075f}, Palette::White(), kLine * 0.8f);
  {
    const float r = 0.05f, reach = 0.0175f / r;
    std::vector<Vec2> visor;
    for (int k = 0; k <= 4; ++k) {
      float ang = kPi * 0.2f - reach + (kPi * 0.6f + 2 * reach) * float(k) / 4;
      visor.push_back(Vec2{0, -0.03f} + Vec2{std::cos(ang), std::sin(ang)} * r);
    }
    p.Polyline(visor, 0.035f, body.Darker(0.4f), false, false);
  }
  // Gloss towards the light.
  coarse::Ellipse(p, p.ScreenDir({-0.08f, 0.1f}), {0.06f, 0.2f}, Palette::White().WithAlpha(70), 0.15f);
  // Exhaust puffs while driving.
  if (driving) {
    for (int k = 0; k < 3; ++k) {
      float u = std::fmod(t * 2.2f + float(k) / 3.0f, 1.0f);
      Vec2 c{0.1f * (k % 2 ? 1.0f : -1.0f), -0.52f - u * 0.28f};
      float r = 0.035f + u * 0.06f;
      coarse::Ellipse(p, c, {r, r}, Color::Rgb(0xD8D8E0).Faded(0.55f * (1 - u)));
    }
  }
  p.Pop();
}

void RaceCar(Painter& p, const ArtParams& a) { DrawCar(p, a, false); }
void RaceCarFlash(Painter& p, const ArtParams& a) { DrawCar(p, a, true); }

// A pad seen from above: chevrons running forward (+y) over a glowing plate.
void SpeedPad(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  const Color base = TintOr(a, Palette::Orange());
  float r = m * 0.18f;
  p.RoundedRectShadow({0, 0}, s, r, p.ScreenDir({0.03f, -0.05f}), 0.08f);
  p.OutlinedRoundedRect({0, 0}, s, r, base.Darker(0.35f), kLine * 1.2f);
  p.GradientRoundedRect({0, 0}, s - Vec2{m * 0.16f, m * 0.16f}, r * 0.7f, Palette::Gold(), base);
  // The plate holds still under the sliding chevrons: a layer of its own, kept.
  p.EndLayer();
  // Three chevrons slide forward and wrap; each glows as it passes the middle.
  const int n = 3;
  float span = s.y * 0.8f, phase = std::fmod(a.time * 1.4f, 1.0f);
  for (int k = 0; k < n; ++k) {
    float u = std::fmod((float(k) + phase) / float(n), 1.0f);
    float y = -span * 0.5f + u * span;
    float fade = std::sin(u * kPi);
    float w = s.x * 0.32f, h = s.y * 0.14f;
    const std::vector<Vec2> chev{{-w, y - h}, {0, y + h * 0.4f}, {w, y - h}};
    coarse::Stroke(p, chev, m * 0.13f, base.Darker(0.45f).Faded(fade));
    coarse::Stroke(p, chev, m * 0.08f, Palette::White().Faded(fade));
  }
}

// The chequered line across the road with a post at each end.
void FinishLine(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), D = std::fabs(a.size.y);
  if (W <= 0 || D <= 0) return;
  const int rows = 2;
  float cell = D / float(rows);
  int cols = std::max(2, int(std::round(W / cell)));
  float cw = W / float(cols);
  p.Rect({0, 0}, {W + kLine * 2, D + kLine * 2}, Palette::Outline());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      Vec2 centre{-W * 0.5f + cw * (float(c) + 0.5f), -D * 0.5f + cell * (float(r) + 0.5f)};
      p.Rect(centre, {cw + 0.002f, cell + 0.002f}, (r + c) % 2 ? Color::Rgb(0x23202C) : Palette::White());
    }
  for (float sx : {-1.0f, 1.0f}) {
    Vec2 post{sx * (W * 0.5f + 0.16f), 0};
    p.CircleShadow(post, 0.11f, p.ScreenDir({0.03f, -0.05f}), 0.06f);
    p.OutlinedCircle(post, 0.11f, SeatColors::Red(), kLine);
    p.Circle(post + p.ScreenDir({-0.03f, 0.03f}), 0.04f, Palette::White().WithAlpha(150));
  }
}

// A lap checkpoint: a faint dotted line across the road, enough to read without competing with the finish.
void Checkpoint(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x);
  if (W <= 0) return;
  int dots = std::max(2, int(W / 0.22f));
  for (int k = 0; k < dots; ++k) {
    float x = -W * 0.5f + W * (float(k) + 0.5f) / float(dots);
    p.RoundedRect({x, 0}, {0.11f, 0.05f}, 0.025f, Palette::White().WithAlpha(95));
  }
}

// The lap counter's badge in canvas units: a pill in the seat colour with a chequered flag.
void LapBadge(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float h = std::min(s.x, s.y);
  if (h <= 0) return;
  const Color fill = TintOr(a, Palette::Grey());
  const float line = eng::art::SeatPlate(p, s, fill);
  // A chequered flag on a pole at the left end.
  float fx = -s.x * 0.5f + h * 0.52f, fs = h * 0.46f;
  Vec2 pole{fx - fs * 0.5f, 0};
  p.Line(pole + Vec2{0, -fs * 0.62f}, pole + Vec2{0, fs * 0.55f}, line * 1.6f, Palette::Outline());
  p.Line(pole + Vec2{0, -fs * 0.62f}, pole + Vec2{0, fs * 0.55f}, line * 0.7f, Palette::White());
  Vec2 flag0{pole.x, fs * 0.55f};
  const int fc = 3, fr = 2;
  float cw = fs / float(fc), ch = fs * 0.6f / float(fr);
  p.Rect(flag0 + Vec2{fs * 0.5f, -fs * 0.3f}, {fs + line, fs * 0.6f + line}, Palette::Outline());
  for (int r = 0; r < fr; ++r)
    for (int c = 0; c < fc; ++c)
      p.Rect(flag0 + Vec2{cw * (float(c) + 0.5f), -ch * (float(r) + 0.5f)}, {cw, ch},
             (r + c) % 2 ? Color::Rgb(0x23202C) : Palette::White());
}

// A car blown up: a white flash, a fireball, smoke drifting off and a scorch mark that fades.
void CarExplosion(Painter& p, const ArtParams& a) {
  float S = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 2.0f;
  float t = a.clipTime;
  p.Push(Affine2::Scale(S));
  float scorch = 1 - Clamp01((t - 1.6f) / 0.9f);
  if (scorch > 0) {
    p.Ellipse({0, 0}, {0.3f, 0.24f}, Color::Rgb(0x1E1A22).Faded(0.55f * scorch), 0.4f);
    for (int k = 0; k < 7; ++k) {
      float ang = Range(k, 1, 0, 2 * kPi), len = Range(k, 2, 0.22f, 0.4f);
      Vec2 d{std::cos(ang), std::sin(ang)};
      p.Line(d * 0.12f, d * len, 0.05f, Color::Rgb(0x1E1A22).Faded(0.35f * scorch));
    }
  }
  // Smoke: grey puffs rise and spread after the fire.
  for (int k = 0; k < 8; ++k) {
    float start = 0.12f + 0.05f * float(k), u = Clamp01((t - start) / 1.3f);
    if (u <= 0 || u >= 1) continue;
    float ang = Range(k, 3, 0, 2 * kPi);
    Vec2 d{std::cos(ang), std::sin(ang)};
    Vec2 c = d * (0.12f + 0.3f * EaseOut(u)) + p.ScreenDir({0, 0.25f * u});
    float r = 0.08f + 0.14f * u;
    p.Circle(c, r, Color::Rgb(0x55506A).Faded(0.55f * (1 - u)));
    p.Circle(c + p.ScreenDir({-0.02f, 0.02f}), r * 0.6f, Color::Rgb(0x8A86A0).Faded(0.4f * (1 - u)));
  }
  // Fireball.
  float f = Clamp01(t / 0.35f), fade = 1 - Clamp01((t - 0.25f) / 0.45f);
  if (fade > 0) {
    float R = 0.15f + 0.35f * EaseOut(f);
    p.SetOpacity(fade);
    p.OutlinedStar({0, 0}, R, R * 0.72f, 11, Palette::Orange(), kLine, Palette::Outline(), t * 1.5f);
    p.Star({0, 0}, R * 0.78f, R * 0.55f, 9, Palette::Gold(), -t * 2.0f);
    p.Circle({0, 0}, R * 0.38f, Palette::Cream());
    p.SetOpacity(1);
  }
  float flash = 1 - Clamp01(t / 0.12f);
  if (flash > 0) p.Circle({0, 0}, 0.55f, Palette::White().Faded(0.8f * flash));
  p.Pop();
}

// The menu card's window (pixels, y up): two cars lapping an oval.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time;
  const Color kGrass = Color::Rgb(0x5BC24A), kAsphalt = Color::Rgb(0x59606E), kInk = Palette::Outline();
  auto OnEllipse = [](Vec2 r, float ang) { return Vec2{std::cos(ang) * r.x, std::sin(ang) * r.y}; };
  p.GradientRoundedRect({0, 0}, w, 16, kGrass.Lighter(0.1f), kGrass.Darker(0.1f));
  for (int i = 0; i < 10; ++i)
    p.Circle({Range(i, 1, -0.46f, 0.46f) * w.x, Range(i, 2, -0.44f, 0.44f) * w.y}, Range(i, 3, 3, 6),
             Color::Rgb(0x3E9E3A, 160));
  Vec2 outer{w.x * 0.43f, w.y * 0.4f}, inner{w.x * 0.25f, w.y * 0.16f};
  p.Ellipse({0, -3}, outer + Vec2{5, 5}, Palette::Shadow());
  p.Ellipse({0, 0}, outer + Vec2{4, 4}, kInk);
  // Red and white kerbs round the outside.
  const int n = 36;
  for (int k = 0; k < n; ++k) {
    float a0 = 2 * kPi * float(k) / float(n), a1 = 2 * kPi * float(k + 1) / float(n);
    std::vector<Vec2> seg{OnEllipse(outer, a0), OnEllipse(outer, a1), OnEllipse(outer - Vec2{6, 6}, a1),
                          OnEllipse(outer - Vec2{6, 6}, a0)};
    p.Polygon(seg, k % 2 ? Palette::White() : Color::Rgb(0xE8323C));
  }
  p.Ellipse({0, 0}, outer - Vec2{6, 6}, kAsphalt);
  p.Ellipse({0, 0}, inner + Vec2{3, 3}, kInk);
  p.Ellipse({0, 0}, inner, kGrass);
  Vec2 mid = (outer + inner) * 0.5f - Vec2{3, 3};
  for (int k = 0; k < 24; k += 2) {
    float a0 = 2 * kPi * float(k) / 24, a1 = a0 + 2 * kPi / 48;
    p.Line(OnEllipse(mid, a0), OnEllipse(mid, a1), 2.5f, Palette::White().WithAlpha(200));
  }
  // The finish line across the bottom straight.
  for (int k = 0; k < 6; ++k)
    for (int j = 0; j < 2; ++j)
      p.Rect({-2.5f + 5 * float(j), -inner.y - 5 - float(k) * ((outer.y - inner.y - 8) / 6)},
             {5, (outer.y - inner.y - 8) / 6}, (k + j) % 2 ? kInk : Palette::White());
  const Color seats[2] = {SeatColors::Red(), SeatColors::Blue()};
  for (int i = 0; i < 2; ++i) {
    float ang = -t * 0.9f - float(i) * 0.5f - kPi * 0.35f;
    Vec2 c = OnEllipse(mid, ang);
    Vec2 tangent{std::sin(ang) * mid.x, -std::cos(ang) * mid.y};
    ArtParams car;
    car.tint = seats[i];
    car.size = {21, 38};
    car.clip = "RaceCarAnimation";
    car.clipTime = t;
    // The car's nose is +y: turn it from the tangent's direction.
    p.Push(Affine2::Translate(c) * Affine2::Rotate(std::atan2(tangent.y, tangent.x) - kPi * 0.5f));
    DrawCar(p, car, false);
    p.Pop();
  }
}

}  // namespace

void Register(eng::Module& m) {
  m.Art("Car", RaceCar);
  m.Art("CarFlash", RaceCarFlash);
  m.Art("SpeedPad", SpeedPad);
  m.Art("FinishLine", FinishLine);
  m.Art("Checkpoint", Checkpoint);
  m.Art("LapBadge", eng::SeatShapes::OnCorner(LapBadge));
  m.Art("CarExplosion", CarExplosion);
  m.Art("Card", Card);
  m.Art("Map", MapCard);
}

}  // namespace pg::raceart
