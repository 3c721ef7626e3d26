// The tournament pieces: the seat character with its dances, sad moods and winner jump, the seat
// card, the burst behind earned points, the backdrop, the reveal slot frame, the crown, the stars
// and the confetti. Registered as "Tour.<name>".
#include "TournamentArt.h"

#include "engine/engine.h"
#include "engine/render/LeanShapes.h"
#include "framework/MatchArt.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace pg {
namespace {
using namespace eng;
using art::CrownShape;
using art::StarShape;
using eng::art::Hash;
using eng::art::MinSide;
using eng::art::Range;
using eng::art::SmoothStep;

constexpr float kTau = 2 * kPi;

float Hop(float t, float period) {  // 0..1..0 arcs, one per period
  float ph = std::fmod(t, period) / period;
  return std::sin(ph * kPi);
}
Color TintOr(const ArtParams& a, Color c) { return a.tint.a == 0 ? c : a.tint; }

// The character moves every frame, so a window draws its triangles each frame: its curves keep to
// half a pixel and its strokes end flat where a round end would not show.
void Arc(Painter& p, Vec2 c, float r, float a0, float a1, float width, Color color) {
  thread_local std::vector<Vec2> pts;
  pts.clear();
  const int segs = std::max(2, int(std::ceil(float(lean::CircleSegments(p, r)) * std::fabs(a1 - a0) / kTau)));
  for (int i = 0; i <= segs; ++i) {
    float t = a0 + (a1 - a0) * float(i) / float(segs);
    pts.push_back(c + Vec2{std::cos(t), std::sin(t)} * r);
  }
  p.Polyline(pts, width, color, false, lean::CapsShow(p, width));
}

// How the character stands in this clip at this moment.
struct Pose {
  float lift = 0;                    // body raised, in body heights
  float tilt = 0;                    // radians
  float sx = 1, sy = 1;              // squash and stretch
  float armL = -0.5f, armR = -0.5f;  // arm angle from straight down (radians, outward positive)
  int mood = 0;                      // 0 calm, 1 happy, -1 sad
  float headDrop = 0;                // head lowered (sad)
  float headTurn = 0;                // eyes shifted sideways
  bool tears = false, cloud = false, crown = false, sparkles = false;
};

Pose PoseFor(std::string_view clip, float t, float time) {
  Pose p;
  if (clip == "WinDance1") {  // bouncing, arms up in turn
    p.mood = 1;
    p.lift = 0.18f * Hop(t, 0.5f);
    float s = std::sin(t * kTau * 2);
    p.armL = 2.3f + 0.5f * s;
    p.armR = 2.3f - 0.5f * s;
    p.sy = 1 + 0.06f * Hop(t, 0.5f);
    p.sx = 2 - p.sy;
  } else if (clip == "WinDance2") {  // swaying, hands waving overhead
    p.mood = 1;
    float s = std::sin(t * kTau * 1.2f);
    p.tilt = 0.22f * s;
    p.armL = 2.6f + 0.35f * std::sin(t * kTau * 2.4f);
    p.armR = 2.6f - 0.35f * std::sin(t * kTau * 2.4f);
    p.headTurn = 0.5f * s;
  } else if (clip == "WinDance3") {  // a hop and a twirl
    p.mood = 1;
    p.lift = 0.25f * Hop(t, 0.8f);
    p.sx = 0.25f + 0.75f * std::fabs(std::cos(t * kPi * 1.25f));
    p.armL = p.armR = 1.6f;
  } else if (clip == "WinDance4") {  // fist pumps and a shimmy
    p.mood = 1;
    float s = std::sin(t * kTau * 3);
    p.armL = s > 0 ? 2.9f : 1.2f;
    p.armR = s > 0 ? 1.2f : 2.9f;
    p.tilt = 0.08f * std::sin(t * kTau * 6);
    p.lift = 0.04f * std::fabs(s);
  } else if (clip == "WinDance5") {  // jumping jacks with squash
    p.mood = 1;
    float h = Hop(t, 0.6f);
    p.lift = 0.2f * h;
    p.sy = 0.9f + 0.2f * h;
    p.sx = 2 - p.sy;
    p.armL = p.armR = 0.4f + 2.4f * h;
  } else if (clip == "SadAnimation1") {  // slumped, head hanging
    p.mood = -1;
    p.headDrop = 0.08f;
    p.sy = 0.93f;
    p.sx = 1.04f;
    p.tilt = 0.04f * std::sin(t * kTau * 0.4f);
    p.armL = p.armR = 0.15f;
  } else if (clip == "SadAnimation2") {  // crying
    p.mood = -1;
    p.tears = true;
    p.sy = 0.96f + 0.02f * std::sin(t * kTau * 3);
    p.armL = p.armR = 0.25f;
  } else if (clip == "SadAnimation3") {  // head shaking under a rain cloud
    p.mood = -1;
    p.cloud = true;
    p.headTurn = 0.6f * std::sin(t * kTau * 1.5f);
    p.armL = p.armR = 0.2f;
    p.headDrop = 0.04f;
  } else if (clip == "Winner") {  // big jumps, arms up, crowned
    p.mood = 1;
    p.crown = p.sparkles = true;
    float h = Hop(t, 0.7f);
    p.lift = 0.3f * h;
    p.sy = 0.92f + 0.16f * h;
    p.sx = 2 - p.sy;
    p.armL = p.armR = 2.7f + 0.2f * std::sin(t * kTau * 3);
  } else {  // waiting: breathing and the odd blink
    p.sy = 1 + 0.025f * std::sin(time * kTau / 2.2f);
    p.sx = 2 - p.sy;
    p.armL = p.armR = 0.45f;
  }
  return p;
}

void Arm(Painter& p, Vec2 shoulder, float angle, float side, Color body, float line) {
  Vec2 dir{std::sin(angle) * side, -std::cos(angle)};
  Vec2 hand = shoulder + dir * 0.2f;
  // Flat ends: the body covers the shoulder's and the hand the other.
  p.Line(shoulder, hand, 0.085f + line, Palette::Outline(), false);
  p.Line(shoulder, hand, 0.085f - line, body, false);
  lean::OutlinedDisc(p, hand, 0.055f, body.Lighter(0.12f), line);
}

void Crown(Painter& p, Vec2 c, float w, float line) {
  const float h = w * 0.62f;
  std::vector<Vec2> pts = {{c.x - w / 2, c.y},     {c.x + w / 2, c.y},
                           {c.x + w / 2, c.y + h}, {c.x + w * 0.25f, c.y + h * 0.55f},
                           {c.x, c.y + h * 1.05f}, {c.x - w * 0.25f, c.y + h * 0.55f},
                           {c.x - w / 2, c.y + h}};
  p.OutlinedPolygon(pts, Palette::Gold(), line);
  p.Rect({c.x, c.y + h * 0.12f}, {w - line, h * 0.16f}, Palette::GoldDark());
  for (float x : {-0.25f, 0.0f, 0.25f})
    lean::OutlinedDisc(p, {c.x + w * x, c.y + h * 0.12f}, w * 0.055f, SeatColors::Red(), line * 0.6f);
  lean::Line(p, {c.x - w * 0.3f, c.y + h * 0.45f}, {c.x - w * 0.36f, c.y + h * 0.78f}, line * 0.9f,
             Palette::White().WithAlpha(150));
}

// A round, cheerful figure in the seat colour, about 1 unit tall (scaled to size.y).
void Character(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.y) > 0 ? std::fabs(a.size.y) : 1.0f;
  const Color body = TintOr(a, SeatColors::Red());
  const Pose pose = PoseFor(a.clip, a.clipTime, a.time);
  const float line = 0.022f;
  p.Push(Affine2::Scale(k));
  // Ground shadow shrinks as the figure leaves the floor.
  float shadow = 1 - pose.lift * 1.6f;
  lean::Disc(p, {0, -0.46f}, {0.3f * shadow, 0.05f * shadow}, Palette::Shadow().WithAlpha(110));

  p.Push(Affine2::Translate(0, -0.42f + pose.lift) * Affine2::Rotate(pose.tilt) * Affine2::Scale(pose.sx, pose.sy));
  // Feet, then arms behind the body, then the body.
  for (float side : {-1.0f, 1.0f}) lean::OutlinedDisc(p, {0.12f * side, 0.03f}, {0.09f, 0.05f}, body.Darker(0.3f), line);
  Vec2 origin{0, 0.36f};
  Arm(p, origin + Vec2{-0.24f, 0.0f}, pose.armL, -1, body, line);
  Arm(p, origin + Vec2{0.24f, 0.0f}, pose.armR, 1, body, line);
  lean::CircleShadow(p, origin, 0.3f, p.ScreenDir({0.03f, -0.04f}), 0.05f);
  lean::OutlinedDisc(p, origin, {0.29f, 0.32f}, body, line);
  lean::Disc(p, origin + Vec2{0, -0.08f}, {0.18f, 0.17f}, Palette::Cream().WithAlpha(230));
  lean::Disc(p, origin + Vec2{-0.12f, 0.16f}, {0.07f, 0.045f}, Palette::White().WithAlpha(110), 0.5f);
  SeatShapes::DrawFor(p, a.tint, origin + Vec2{0, -0.19f}, 0.065f);

  // The face.
  Vec2 face = origin + Vec2{pose.headTurn * 0.06f, 0.07f - pose.headDrop};
  bool blink = pose.mood == 0 && std::fmod(a.time + body.r * 0.01f, 3.1f) < 0.12f;
  for (float side : {-1.0f, 1.0f}) {
    Vec2 eye = face + Vec2{0.085f * side, 0.02f};
    if (pose.mood > 0) {
      Arc(p, eye + Vec2{0, -0.015f}, 0.04f, 0.2f, kPi - 0.2f, 0.022f, Palette::Outline());
    } else if (blink) {
      lean::Line(p, eye + Vec2{-0.035f, 0}, eye + Vec2{0.035f, 0}, 0.018f, Palette::Outline());
    } else {
      lean::OutlinedDisc(p, eye, 0.048f, Palette::White(), line * 0.8f);
      lean::Disc(p, eye + Vec2{0.006f * side + pose.headTurn * 0.015f, pose.mood < 0 ? -0.012f : 0}, 0.025f,
                 Palette::Outline());
      lean::Disc(p, eye + Vec2{0.012f, 0.014f}, 0.009f, Palette::White());
      if (pose.mood < 0)  // droopy lids
        lean::Line(p, eye + Vec2{-0.05f * side, 0.05f}, eye + Vec2{0.04f * side, 0.03f}, 0.02f, Palette::Outline());
    }
  }
  for (float side : {-1.0f, 1.0f})
    lean::Disc(p, face + Vec2{0.15f * side, -0.05f}, {0.035f, 0.022f}, Palette::Pink().WithAlpha(pose.mood < 0 ? 60 : 140));
  Vec2 mouth = face + Vec2{0, -0.075f};
  if (pose.mood > 0) {
    std::vector<Vec2> smile;
    for (int i = 0; i <= 10; ++i) {
      float u = kPi + kPi * float(i) / 10;
      smile.push_back(mouth + Vec2{std::cos(u) * 0.075f, std::sin(u) * 0.06f + 0.015f});
    }
    p.OutlinedPolygon(smile, Color::Rgb(0x8A2B3D), line * 0.8f);
    lean::Disc(p, mouth + Vec2{0, -0.02f}, {0.03f, 0.014f}, Palette::Pink());
  } else if (pose.mood < 0) {
    Arc(p, mouth + Vec2{0, -0.04f}, 0.05f, 0.35f, kPi - 0.35f, 0.02f, Palette::Outline());
  } else {
    Arc(p, mouth + Vec2{0, 0.025f}, 0.045f, kPi + 0.4f, 2 * kPi - 0.4f, 0.02f, Palette::Outline());
  }
  if (pose.tears)
    for (float side : {-1.0f, 1.0f}) {
      float drip = std::fmod(a.clipTime * 0.9f + (side > 0 ? 0.5f : 0), 1.0f);
      Vec2 d = face + Vec2{0.1f * side, -0.03f - drip * 0.18f};
      lean::Disc(p, d, 0.022f * (1 - drip * 0.4f), Palette::WaterLight().Faded(1 - drip));
    }
  if (pose.crown) Crown(p, origin + Vec2{0, 0.27f}, 0.3f, line);
  p.Pop();

  if (pose.cloud) {  // a grey cloud dribbling rain
    Vec2 c{0.02f * std::sin(a.clipTime * 2), 0.46f};
    for (int i = 0; i < 6; ++i) {
      float ph = std::fmod(a.clipTime * 1.6f + float(i) * 0.37f, 1.0f);
      Vec2 d{-0.13f + 0.05f * float(i), c.y - 0.05f - ph * 0.3f};
      lean::Line(p, d, d + Vec2{-0.008f, -0.035f}, 0.012f, Palette::WaterLight().Faded(1 - ph));
    }
    for (Vec2 o : {Vec2{-0.09f, 0}, Vec2{0.08f, 0.0f}, Vec2{0, 0.04f}})
      lean::OutlinedDisc(p, c + o, 0.08f, Palette::Grey(), line);
    lean::Disc(p, c + Vec2{0, -0.01f}, {0.15f, 0.06f}, Palette::Grey());
  }
  if (pose.sparkles)
    for (int i = 0; i < 6; ++i) {
      float ang = float(i) / 6 * kTau + a.clipTime * 0.8f;
      float tw = 0.5f + 0.5f * std::sin(a.clipTime * 6 + float(i) * 1.7f);
      Vec2 s{std::cos(ang) * 0.42f, 0.1f + std::sin(ang) * 0.38f};
      p.Star(s, 0.04f * tw + 0.01f, 0.012f, 4, Palette::Gold().Faded(0.4f + 0.6f * tw));
    }
  p.Pop();
}

// A convex outline cut to the band |x| <= half.
std::vector<Vec2> ClipToBand(std::vector<Vec2> pts, float half) {
  for (float side : {-1.0f, 1.0f}) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < pts.size(); ++i) {
      Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      float da = half - side * a.x, db = half - side * b.x;  // >= 0 inside
      if (da >= 0) out.push_back(a);
      if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    pts = std::move(out);
  }
  return pts;
}

// A seat's column: a tall card in the seat colour with a lit floor for the character.
void SeatCard(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const Color c = TintOr(a, SeatColors::Blue());
  const float r = W * 0.09f, line = std::max(3.0f, W * 0.012f);
  p.RoundedRectShadow({0, 0}, {W, H}, r, p.ScreenDir({W * 0.02f, -W * 0.03f}), W * 0.05f);
  // The outline is an ink ring reaching two pixels under the gradient face: the steady cards are
  // drawn again each time the backdrop's lights step, and a full card under the face is fill for
  // nothing.
  {
    const float d = 2 / std::max(p.PixelsPerUnit(), 1e-3f), rr = std::max(r - d * 0.5f, 0.0f);
    thread_local std::vector<Vec2> ring;
    ring.clear();
    Painter::RoundedRectPoints({0, 0}, {W - d, H - d}, rr, Painter::SegmentsFor(rr * p.PixelsPerUnit()) / 4 + 1,
                               &ring);
    p.Polyline(ring, line + d, Palette::Outline(), true);
  }
  p.GradientRoundedRect({0, 0}, {W - line, H - line}, r - line * 0.5f, c.Lighter(0.25f), c.Darker(0.2f));
  // Soft diagonal stripes for texture, cut at the card's sides: reaching past them they would lie
  // over the next seat's character and keep the card from being kept with the backdrop.
  for (int i = -4; i <= 4; ++i) {
    float x = float(i) * W * 0.28f;
    Vec2 a0{x - H * 0.2f, -H * 0.42f}, a1{x + H * 0.2f, H * 0.42f};
    Vec2 n = Vec2{a0.y - a1.y, a1.x - a0.x}.Normalized() * (W * 0.03f);
    std::vector<Vec2> band = ClipToBand({a0 + n, a1 + n, a1 - n, a0 - n}, W * 0.5f);
    if (band.size() >= 3) p.Polygon(band, Palette::White().WithAlpha(16));
  }
  // The floor ellipse the character stands on.
  p.Ellipse({0, -H * 0.08f}, {W * 0.4f, H * 0.05f}, c.Darker(0.35f).WithAlpha(170));
  p.Ellipse({0, -H * 0.075f}, {W * 0.34f, H * 0.035f}, c.Lighter(0.1f).WithAlpha(120));
  // The plate the total sits on.
  p.OutlinedRoundedRect({0, -H * 0.3f}, {W * 0.72f, H * 0.2f}, W * 0.06f, Palette::White().WithAlpha(235), line);
  p.RoundedRect({0, -H * 0.36f}, {W * 0.66f, H * 0.05f}, W * 0.03f, c.WithAlpha(50));
  // The seat's shape in the two lower corners, under the plate's ends.
  for (float side : {-1.0f, 1.0f}) SeatShapes::DrawFor(p, a.tint, {side * W * 0.38f, -H * 0.44f}, W * 0.06f);
}

// Rays turning behind a seat that earned points.
void Burst(Painter& p, const ArtParams& a) {
  float R = std::min(std::fabs(a.size.x), std::fabs(a.size.y)) * 0.5f;
  if (R <= 0) return;
  const Color c = TintOr(a, Palette::Gold());
  const int rays = 14;
  float spin = a.time * 0.5f;
  for (int i = 0; i < rays; ++i) {
    float a0 = spin + float(i) * kTau / float(rays);
    p.Pie({0, 0}, R, a0, a0 + kTau / float(rays) * 0.5f, c.WithAlpha(150), c.WithAlpha(0));
  }
  p.RadialGradientCircle({0, 0}, R * 0.55f, Palette::White().WithAlpha(150), c.WithAlpha(0));
}

// Full-screen backdrop: a deep gradient with slow floating lights.
void Backdrop(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  p.GradientRect({0, 0}, {W, H}, Color::Rgb(0x5B3FC4), Color::Rgb(0x221A5E));
  // The lights drift a few pixels a second: stepped five times a second, the backdrop (and all the
  // steady cards kept with it) holds still between steps.
  const float t = std::floor(a.time * 5.0f) / 5.0f;
  for (int i = 0; i < 26; ++i) {
    float hx = std::fmod(float(i) * 0.618f, 1.0f), hy = std::fmod(float(i) * 0.377f + 0.13f, 1.0f);
    float y = std::fmod(hy * H + t * (8 + float(i % 5) * 4), H) - H * 0.5f;
    float x = (hx - 0.5f) * W + std::sin(t * 0.3f + float(i)) * 20;
    float r = H * (0.015f + 0.02f * std::fmod(float(i) * 0.71f, 1.0f));
    lean::Disc(p, {x, y}, r, Palette::White().WithAlpha(uint8_t(18 + (i % 4) * 8)));
  }
}

// The window of a reveal slot: a gold frame with glass shine; the picture shows through it.
void SlotFrame(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const float r = W * 0.08f, band = W * 0.05f, line = std::max(3.0f, W * 0.012f);
  p.RoundedRectShadow({0, 0}, {W, H}, r, p.ScreenDir({W * 0.02f, -W * 0.03f}), W * 0.05f);
  p.OutlinedRoundedRect({0, 0}, {W, H}, r, Palette::Gold(), line);
  p.RoundedRect({0, H * 0.25f}, {W - band, H * 0.4f}, r * 0.8f, Palette::White().WithAlpha(40));
  p.OutlinedRoundedRect({0, 0}, {W - band * 2, H - band * 2}, r * 0.6f, Color::Rgb(0x1D1640), line);
  for (int i = 0; i < 10; ++i) {  // bulbs round the frame
    float u = float(i) / 10;
    bool lit = int(a.time * 6 + float(i)) % 2 == 0;
    Color bulb = lit ? Palette::White() : Palette::GoldDark();
    float x = -W * 0.5f + band * 0.5f + u * (W - band);
    p.Circle({x, H * 0.5f - band * 0.5f}, band * 0.22f, bulb);
    p.Circle({-x, -H * 0.5f + band * 0.5f}, band * 0.22f, bulb);
  }
}

void CrownPiece(Painter& p, const ArtParams& a) { CrownShape(p, a.size, TintOr(a, Palette::Gold())); }

void StarPiece(Painter& p, const ArtParams& a) {
  float r = MinSide(a) * 0.5f;
  if (r <= 0) return;
  StarShape(p, r, TintOr(a, Palette::Gold()), std::max(r * 0.1f, 0.02f));
}

void Confetti(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const Color colors[7] = {SeatColors::Red(), SeatColors::Blue(), SeatColors::Green(), SeatColors::Yellow(),
                           Palette::Pink(),   Palette::Purple(),  Palette::Orange()};
  const float piece = 0.035f * std::min(W, H);
  const int count = std::max(16, int(W * H / (piece * piece * 25)));
  const float t = a.time;
  for (int i = 0; i < std::min(count, 400); ++i) {
    float speed = Range(i, 1, 0.18f, 0.32f) * H;
    float fall = std::fmod(t * speed + Hash(i, 2) * (H + 2 * piece), H + 2 * piece);
    float y = H * 0.5f + piece - fall;
    float x = Range(i, 3, -0.48f, 0.48f) * W + std::sin(t * Range(i, 4, 1.5f, 3.0f) + Hash(i, 5) * 6) * piece * 1.2f;
    x = std::clamp(x, -W * 0.5f + piece, W * 0.5f - piece);
    y = std::clamp(y, -H * 0.5f + piece * 0.5f, H * 0.5f - piece * 0.5f);
    // Fading in at the top edge and out at the bottom keeps the wrap invisible.
    float edge =
        std::min(SmoothStep(-H * 0.5f, -H * 0.5f + piece * 2, y), 1 - SmoothStep(H * 0.5f - piece * 2, H * 0.5f, y));
    Color c = colors[i % 7].Faded(edge);
    float flip = std::cos(t * Range(i, 6, 3.0f, 7.0f) + Hash(i, 7) * 6);
    float rot = t * Range(i, 8, -2.0f, 2.0f) + Hash(i, 9) * 6;
    p.Push(Affine2::Translate(x, y) * Affine2::Rotate(rot));
    if (i % 4 == 3) {
      p.Ellipse({0, 0}, {piece * 0.45f * std::max(std::fabs(flip), 0.15f), piece * 0.45f}, c);
    } else {
      // Paper strips tumble: their width follows the flip, the back is a little darker.
      Color face = flip >= 0 ? c : c.Darker(0.25f);
      p.Rect({0, 0}, {piece * std::max(std::fabs(flip), 0.12f), piece * 0.55f}, face);
    }
    p.Pop();
  }
}

}  // namespace

void RegisterTournamentArt(Module& m) {
  m.Art("Character", Character);
  m.Art("SeatCard", SeatCard);
  m.Art("Burst", Burst);
  m.Art("Backdrop", Backdrop);
  m.Art("SlotFrame", SlotFrame);
  m.Art("Crown", CrownPiece);
  m.Art("Star", StarPiece);
  m.Art("Confetti", Confetti);
}

}  // namespace pg
