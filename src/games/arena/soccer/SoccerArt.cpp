// The soccer pieces: the stadium, the pitch with its lines, the goals, the players in their team's
// shirts with their seat's colour, the rolling ball, the goal banner and the scoreboards.
// Registered as "Soccer.<name>".
#include "SoccerArt.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;
using lean::Band;
using lean::Disc;
using lean::DiscShadow;
using lean::OutlinedDisc;

namespace {

namespace SoccerColors {
constexpr Color Grass() { return Color::Rgb(0x4CB34F); }
constexpr Color GrassLight() { return Color::Rgb(0x5CC35C); }
constexpr Color Surround() { return Color::Rgb(0x2F8A3A); }
constexpr Color Board() { return Color::Rgb(0x1E3A5F); }
constexpr Color Stand() { return Color::Rgb(0x2B3552); }
constexpr Color StandRow() { return Color::Rgb(0x343F60); }
constexpr Color Net() { return Color::Rgb(0xE9F1F7); }
constexpr Color Shoe() { return Color::Rgb(0x2F2B3F); }
constexpr Color Panel() { return Color::Rgb(0x18223E); }
}  // namespace SoccerColors

// The pitch's corners are cut off (so the ball never sticks in one): half-extents and the cut.
struct Pitch {
  float hw, hh, cut;
  // Half-width of the pitch at height y.
  float HalfWidth(float y) const { return hw - std::max(0.0f, std::fabs(y) - (hh - cut)); }
  std::vector<Vec2> Outline(float inset) const {
    float w = hw - inset, h = hh - inset, c = cut * 0.9f;
    return {{-w + c, -h}, {w - c, -h}, {w, -h + c}, {w, h - c}, {w - c, h}, {-w + c, h}, {-w, h - c}, {-w, -h + c}};
  }
  // The pitch between heights y0 < y1, as a polygon.
  std::vector<Vec2> Band(float y0, float y1) const {
    std::vector<Vec2> right, left;
    auto add = [&](float y) {
      right.push_back({HalfWidth(y), y});
      left.push_back({-HalfWidth(y), y});
    };
    add(y0);
    for (float knee : {-(hh - cut), hh - cut})
      if (knee > y0 && knee < y1) add(knee);
    add(y1);
    std::vector<Vec2> out(right.begin(), right.end());
    for (auto it = left.rbegin(); it != left.rend(); ++it) out.push_back(*it);
    return out;
  }
};

Color TeamColor(int team) { return team == 1 ? SeatColors::Blue() : SeatColors::Red(); }

void Stadium(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  p.Rect({0, 0}, {W, H}, SoccerColors::Stand());
  // Rows of seats run round the pitch; the crowd fills them, brightest near the front.
  const float row = 0.42f;
  for (float y = -H * 0.5f; y < H * 0.5f; y += row * 2) p.Rect({0, y + row * 0.5f}, {W, row}, SoccerColors::StandRow());
  const Color shirts[] = {SeatColors::Red(),   SeatColors::Blue(), Palette::White(), Palette::Gold(),
                          SeatColors::Green(), Palette::Orange(),  Palette::Pink()};
  int id = 0;
  for (float y = -H * 0.5f + row * 0.5f; y < H * 0.5f; y += row) {
    for (float x = -W * 0.5f + 0.2f; x < W * 0.5f; x += 0.36f, ++id) {
      Vec2 c{x + Range(id, 1, -0.08f, 0.08f), y + Range(id, 2, -0.05f, 0.05f)};
      // Only where the pitch leaves the stands in view.
      if (std::fabs(c.x) < 6.55f && std::fabs(c.y) < 4.95f) continue;
      if (Hash(id, 3) < 0.18f) continue;
      Color shirt = shirts[int(Hash(id, 4) * 7) % 7];
      // Hundreds of them, a few pixels each: a window draws them all again whenever the layer
      // they are kept in is drawn afresh.
      Disc(p, c + Vec2{0, -0.07f}, {0.15f, 0.1f}, shirt.Darker(0.15f));
      Disc(p, c + Vec2{0, 0.03f}, 0.085f, Hash(id, 5) < 0.5f ? Palette::Skin() : Palette::SkinShade());
      p.Arc(c + Vec2{0, 0.03f}, 0.085f, 0.3f, 2.8f, 0.05f, Palette::Hair(), false);
    }
  }
}

void Field(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  Pitch pitch{W * 0.5f, H * 0.5f, std::min(W, H) * 0.09f};
  const float line = 0.075f;
  // The grass surround and the boards that wall the pitch in.
  Pitch outer{pitch.hw + 0.32f, pitch.hh + 0.32f, pitch.cut + 0.1f};
  std::vector<Vec2> rim = outer.Outline(0);
  p.SoftShadow(rim, p.ScreenDir({0.1f, -0.16f}), 0.35f);
  p.OutlinedPolygon(rim, SoccerColors::Board(), 0.06f);
  std::vector<Vec2> top = Pitch{pitch.hw + 0.12f, pitch.hh + 0.12f, pitch.cut + 0.02f}.Outline(0);
  p.Polygon(top, SoccerColors::Surround());
  // Boards in bands of white and blue, like the advertising round a real pitch.
  for (size_t i = 0; i < rim.size(); ++i) {
    Vec2 a0 = rim[i], a1 = rim[(i + 1) % rim.size()];
    float len = (a1 - a0).Length();
    int n = std::max(1, int(len / 1.1f));
    Vec2 in0 = top[i], in1 = top[(i + 1) % top.size()];
    for (int k = 0; k < n; k += 2) {
      float u0 = float(k) / float(n), u1 = float(k + 1) / float(n);
      const Vec2 seg[4] = {a0 + (a1 - a0) * u0, a0 + (a1 - a0) * u1, in0 + (in1 - in0) * u1, in0 + (in1 - in0) * u0};
      p.Polygon(seg, Color::Rgb(0x2C5A8C));
    }
  }
  // Mown stripes across the pitch.
  std::vector<Vec2> grass = pitch.Outline(0);
  p.Polygon(grass, SoccerColors::Grass());
  const int bands = 9;
  float bh = H / float(bands);
  for (int i = 0; i < bands; i += 2) {
    float y0 = -H * 0.5f + bh * float(i);
    p.Polygon(pitch.Band(y0, y0 + bh), SoccerColors::GrassLight());
  }
  // Each half glows faintly in the colour of the team that defends it.
  for (int team = 0; team < 2; ++team) {
    float side = team == 0 ? -1.0f : 1.0f;
    p.Polygon(pitch.Band(side < 0 ? -H * 0.5f : H * 0.32f, side < 0 ? -H * 0.32f : H * 0.5f),
              TeamColor(team).WithAlpha(36));
  }
  // The lines.
  const Color white = Palette::White().WithAlpha(235);
  const float inset = 0.22f;
  p.Polyline(pitch.Outline(inset), line, white, true);
  p.Line({-pitch.hw + inset, 0}, {pitch.hw - inset, 0}, line, white, false);
  p.Ring({0, 0}, 1.35f - line * 0.5f, 1.35f + line * 0.5f, white);
  p.Circle({0, 0}, 0.12f, white);
  for (float side : {-1.0f, 1.0f}) {
    float gl = side * (pitch.hh - inset);  // the goal line
    auto box = [&](float halfW, float depth) {
      const Vec2 pts[4] = {{-halfW, gl}, {-halfW, gl - side * depth}, {halfW, gl - side * depth}, {halfW, gl}};
      p.Polyline(pts, line, white, false);
    };
    box(2.6f, 1.7f);
    box(1.5f, 0.6f);
    p.Circle({0, gl - side * 1.2f}, 0.08f, white);
    float a0 = side < 0 ? kPi * 0.2f : kPi * 1.2f;
    p.Arc({0, gl - side * 1.2f}, 1.0f, a0, a0 + kPi * 0.6f, line, white, false);
  }
  // Little flags where the corners are cut.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      Vec2 c{sx * (pitch.hw - pitch.cut * 0.5f - 0.05f), sy * (pitch.hh - pitch.cut * 0.5f - 0.05f)};
      p.Line(c, c + Vec2{0, 0.32f}, 0.05f, Palette::Outline());
      const Vec2 flag[3] = {c + Vec2{0, 0.32f}, c + Vec2{0.24f * -sx, 0.24f}, c + Vec2{0, 0.16f}};
      p.Polygon(flag, sy < 0 ? SeatColors::Red() : SeatColors::Blue());
    }
}

// The stands with the pitch on them, in one piece: a window keeps it as one still layer instead
// of copying the pitch's area twice (the stands under it, then the pitch).
constexpr Vec2 kPitchSize{12, 8.8f};
void Ground(Painter& p, const ArtParams& a) {
  Stadium(p, a);
  ArtParams field = a;
  field.size = kPitchSize;
  Field(p, field);
}

// A goal seen from above: the mouth along local y = 0, the net reaching up to y = depth.
void Goal(Painter& p, const ArtParams& a) {
  float w = std::fabs(a.size.x), d = std::fabs(a.size.y);
  if (w <= 0 || d <= 0) return;
  const Color team = TintOr(a, SeatColors::Red());
  const float bar = 0.11f;
  p.RoundedRectShadow({0, d * 0.5f}, {w + 0.2f, d + 0.1f}, 0.1f, p.ScreenDir({0.12f, -0.18f}), 0.2f);
  p.Rect({0, d * 0.5f}, {w, d}, Color::Rgb(0x2E8A36));
  // The net: a diamond mesh.
  const Color mesh = SoccerColors::Net().WithAlpha(150);
  for (float x = -w * 0.5f - d; x < w * 0.5f; x += 0.22f) {
    Vec2 a0{x, 0}, a1{x + d, d}, b0{x + d, 0}, b1{x, d};
    auto clipX = [&](Vec2& from, Vec2& to) {
      // Keep the strand inside the net's width.
      float lo = -w * 0.5f, hi = w * 0.5f;
      auto at = [&](float xx) { return from + (to - from) * ((xx - from.x) / (to.x - from.x)); };
      if (from.x < lo) from = at(lo);
      if (to.x < lo) to = at(lo);
      if (from.x > hi) from = at(hi);
      if (to.x > hi) to = at(hi);
    };
    clipX(a0, a1);
    clipX(b0, b1);
    if (a1.x > a0.x) p.Line(a0, a1, 0.025f, mesh, false);
    if (std::fabs(b1.x - b0.x) > 1e-3f) p.Line(b0, b1, 0.025f, mesh, false);
  }
  // The frame: sides and back, then the crossbar over the mouth in the defending team's colours.
  const Vec2 frame[4] = {{-w * 0.5f, 0}, {-w * 0.5f, d}, {w * 0.5f, d}, {w * 0.5f, 0}};
  p.Polyline(frame, bar * 0.9f, Palette::Outline(), false);
  p.Polyline(frame, bar * 0.5f, SoccerColors::Net(), false);
  p.OutlinedLine({-w * 0.5f, 0}, {w * 0.5f, 0}, bar * 1.3f, Palette::White(), 0.04f);
  for (int k = 0; k < 8; k += 2) {
    float x0 = -w * 0.5f + w * float(k) / 8, x1 = x0 + w / 8;
    p.Line({x0 + 0.03f, 0}, {x1 - 0.03f, 0}, bar * 0.8f, team, false);
  }
  for (float s : {-1.0f, 1.0f}) p.OutlinedCircle({s * w * 0.5f, 0}, bar, Palette::White(), 0.04f);
}

// A footballer from above, facing +y: the ring of its seat's colour round its feet, its team's shirt.
void Player(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const Color seat = TintOr(a, SeatColors::Red());
  const Color shirt = TeamColor(a.variant);
  const bool captain = seat == shirt;  // the team's first seat wears white trim
  const Color trim = captain ? Palette::White() : seat;
  const bool walking = a.clip == "PlayerMoveAnimation";
  const float t = a.clipTime;
  const float line = 0.045f;
  p.Push(Affine2::Scale(k));
  // The seat ring, so each person finds their player at a glance.
  DiscShadow(p, {0, 0}, 0.44f, p.ScreenDir({0.05f, -0.08f}), 0.1f);
  Band(p, {0, 0}, 0.4f, 0.47f, seat);
  Band(p, {0, 0}, 0.465f, 0.49f, Palette::Outline().WithAlpha(170));
  Band(p, {0, 0}, 0.385f, 0.405f, Palette::Outline().WithAlpha(90));
  float step = walking ? std::sin(t * 2 * kPi * 2.2f) : 0;
  float breathe = walking ? 0 : 0.02f * std::sin(t * 2 * kPi / 1.6f);
  // Feet stride ahead in turn.
  for (float side : {-1.0f, 1.0f}) {
    float y = walking ? 0.24f * step * side : 0.05f;
    OutlinedDisc(p, {0.12f * side, y}, {0.075f, 0.12f}, SoccerColors::Shoe(), line);
  }
  // Arms swing against the feet.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 shoulder{0.25f * side, 0.0f};
    Vec2 hand{0.33f * side, -0.13f * step * side + breathe};
    // Square ends: the shoulders and the hand cover both.
    p.Line(shoulder, hand, 0.13f + line, Palette::Outline(), false);
    p.Line(shoulder, hand, 0.13f - line, shirt, false);
    OutlinedDisc(p, hand, 0.07f, Palette::Skin(), line * 0.8f);
  }
  // Shoulders in the shirt with a band of trim across them.
  p.Push(Affine2::Scale(1 + breathe, 1 + breathe));
  OutlinedDisc(p, {0, 0}, {0.31f, 0.2f}, shirt, line);
  p.Arc({0, 0}, 0.24f, kPi * 1.12f, kPi * 1.88f, 0.07f, shirt.Darker(0.2f), true);
  p.Arc({0, 0.01f}, 0.23f, kPi * 0.18f, kPi * 0.82f, 0.07f, trim, true);
  Disc(p, {-0.1f, 0.07f}, {0.1f, 0.05f}, Palette::White().WithAlpha(70), 0.3f);
  p.Pop();
  // Head: hair on top, the face's edge showing at the front.
  OutlinedDisc(p, {0, 0.02f}, 0.145f, Palette::Skin(), line);
  Disc(p, {0, -0.005f}, 0.125f, Palette::Hair());
  p.Arc({0, 0.0f}, 0.085f, kPi * 0.65f, kPi * 1.1f, 0.035f, Palette::White().WithAlpha(100), true);
  p.Pop();
}

// The five corners of the patch round each of the twelve patch centres, on the unit sphere.
const std::vector<std::array<Vec3, 6>>& BallPatches() {
  static const std::vector<std::array<Vec3, 6>> patches = [] {
    const float g = (1 + std::sqrt(5.0f)) * 0.5f;
    const Vec3 c[12] = {{0, 1, g},  {0, 1, -g},  {0, -1, g}, {0, -1, -g}, {1, g, 0},  {1, -g, 0},
                        {-1, g, 0}, {-1, -g, 0}, {g, 0, 1},  {g, 0, -1},  {-g, 0, 1}, {-g, 0, -1}};
    std::vector<std::array<Vec3, 6>> out;
    for (Vec3 v : c) {
      float l = v.Length();
      v = {v.x / l, v.y / l, v.z / l};
      // A tangent basis at the centre.
      Vec3 ref = std::fabs(v.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
      Vec3 u{ref.y * v.z - ref.z * v.y, ref.z * v.x - ref.x * v.z, ref.x * v.y - ref.y * v.x};
      float ul = u.Length();
      u = {u.x / ul, u.y / ul, u.z / ul};
      Vec3 w{v.y * u.z - v.z * u.y, v.z * u.x - v.x * u.z, v.x * u.y - v.y * u.x};
      std::array<Vec3, 6> patch;
      patch[0] = v;
      const float r = 0.36f;  // angular size of a patch
      for (int i = 0; i < 5; ++i) {
        float th = 2 * kPi * float(i) / 5;
        Vec3 dir{u.x * std::cos(th) + w.x * std::sin(th), u.y * std::cos(th) + w.y * std::sin(th),
                 u.z * std::cos(th) + w.z * std::sin(th)};
        patch[size_t(i + 1)] = {v.x * std::cos(r) + dir.x * std::sin(r), v.y * std::cos(r) + dir.y * std::sin(r),
                                v.z * std::cos(r) + dir.z * std::sin(r)};
      }
      out.push_back(patch);
    }
    return out;
  }();
  return patches;
}

}  // namespace

void DrawSoccerBall(Painter& p, float radius, const Quat& roll) {
  const float r = radius > 0 ? radius : 0.3f;
  DiscShadow(p, p.ScreenDir({0.06f, -0.1f}) * (r / 0.3f), r * 0.95f, {0, 0}, r * 0.35f);
  p.RadialGradientCircle({0, 0}, r, Palette::White(), Color::Rgb(0xC9D3DE), {-r * 0.3f, r * 0.3f});
  // Patches on the half that faces the camera (+z), flattened towards the rim.
  std::vector<Vec2> pts;
  for (const auto& patch : BallPatches()) {
    Vec3 centre = roll.Rotate(patch[0]);
    if (centre.z < -0.15f) continue;
    pts.clear();
    for (int i = 1; i < 6; ++i) {
      Vec3 q = roll.Rotate(patch[size_t(i)]);
      Vec2 xy{q.x, q.y};
      // A corner past the rim sits on the rim.
      if (q.z < 0 && xy.Length() > 1e-4f) xy = xy.Normalized();
      pts.push_back(xy * (r * 0.98f));
    }
    p.Polygon(pts, Color::Rgb(0x2A2A36));
  }
  Band(p, {0, 0}, r - 0.035f, r + 0.01f, Palette::Outline());
  Disc(p, {-r * 0.35f, r * 0.38f}, r * 0.16f, Palette::White().WithAlpha(170));
}

namespace {

void Ball(Painter& p, const ArtParams& a) {
  float r = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) * 0.5f : 0.3f;
  // Without a body of its own the gallery and the card roll it along by time.
  float ang = a.time * 4;
  Quat roll{std::cos(ang * 0.5f), std::sin(ang * 0.5f) * 0.6f, std::sin(ang * 0.5f) * 0.8f, 0};
  DrawSoccerBall(p, r, roll);
}

// "GOAL!" across the pitch, popping in, with rays and stars round it.
void GoalBanner(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const Color team = TintOr(a, SeatColors::Red());
  const float t = a.clipTime, tt = a.time;
  float pop = EaseOutBack(Clamp01(t / 0.45f), 2.2f);
  if (pop <= 0) return;
  p.Push(Affine2::Scale(pop) * Affine2::Rotate(0.05f * std::sin(tt * 6)));
  // Rays turning slowly behind the ribbon.
  const int rays = 14;
  for (int i = 0; i < rays; ++i) {
    float ang = 2 * kPi * float(i) / float(rays) + tt * 0.6f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    Vec2 n{-d.y, d.x};
    float len = H * 1.6f;
    const Vec2 ray[3] = {d * (H * 0.3f) + n * 0.06f, d * len + n * (H * 0.22f), d * len - n * (H * 0.22f)};
    p.Polygon(ray, (i % 2 ? Palette::Gold() : Palette::White()).WithAlpha(90));
  }
  // The ribbon with its folded ends.
  for (float s : {-1.0f, 1.0f}) {
    const Vec2 tail[4] = {
        {s * W * 0.36f, H * 0.2f}, {s * W * 0.5f, H * 0.25f}, {s * W * 0.44f, -H * 0.05f}, {s * W * 0.5f, -H * 0.32f}};
    const Vec2 tailQuad[5] = {tail[0], tail[1], tail[2], tail[3], {s * W * 0.36f, -H * 0.28f}};
    p.OutlinedPolygon(tailQuad, team.Darker(0.25f), 0.07f);
  }
  p.RoundedRectShadow({0, 0}, {W * 0.78f, H * 0.62f}, H * 0.12f, p.ScreenDir({0.1f, -0.15f}), 0.25f);
  p.OutlinedRoundedRect({0, 0}, {W * 0.78f, H * 0.62f}, H * 0.12f, team, 0.08f);
  p.RoundedRect({0, H * 0.12f}, {W * 0.72f, H * 0.16f}, H * 0.08f, Palette::White().WithAlpha(60));
  std::string_view text = a.text.empty() ? std::string_view("GOAL!") : a.text;
  p.Text(text, {0, -H * 0.02f}, H * 0.46f, Caption(Palette::White(), Palette::Outline(), H * 0.05f), W * 0.7f);
  // Stars burst out and twinkle.
  for (int i = 0; i < 10; ++i) {
    float ang = Range(i, 1, 0, 2 * kPi);
    float d = (0.45f + 0.25f * Hash(i, 2)) * W * EaseOutCubic(Clamp01(t / 0.7f));
    float tw = 1.1f + 0.35f * std::sin(tt * 9 + float(i));
    p.OutlinedStar({std::cos(ang) * d * 0.8f, std::sin(ang) * d * 0.35f}, 0.22f * tw, 0.1f * tw, 5, Palette::Gold(),
                   0.04f, Palette::Outline(), tt * 2 + float(i));
  }
  p.Pop();
}

// A scoreboard (canvas units): the far team's goals on top, the clock, the near team's goals.
void Board(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const Color nearTeam = TeamColor(a.variant == 1 ? 1 : 0), farTeam = TeamColor(a.variant == 1 ? 0 : 1);
  p.RoundedRectShadow({0, 0}, {W, H}, 26, p.ScreenDir({6, -9}), 14);
  p.OutlinedRoundedRect({0, 0}, {W, H}, 26, SoccerColors::Panel(), 6);
  // Little floodlights along the top.
  for (int i = 0; i < 4; ++i)
    p.Circle({(float(i) - 1.5f) * W * 0.2f, H * 0.5f - 14}, 6, Palette::Gold().WithAlpha(220));
  float plateH = H * 0.28f;
  p.OutlinedRoundedRect({0, H * 0.28f}, {W - 30, plateH}, 18, farTeam, 5);
  p.RoundedRect({0, H * 0.28f + plateH * 0.25f}, {W - 50, plateH * 0.3f}, 12, Palette::White().WithAlpha(55));
  p.OutlinedRoundedRect({0, -H * 0.28f}, {W - 30, plateH}, 18, nearTeam, 5);
  p.RoundedRect({0, -H * 0.28f + plateH * 0.25f}, {W - 50, plateH * 0.3f}, 12, Palette::White().WithAlpha(55));
  p.OutlinedRoundedRect({0, 0}, {W - 50, H * 0.2f}, 14, Color::Rgb(0x0B1226), 4);
}

// The menu card's window (pixels, y up): a match on the pitch, two players chasing the ball.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, SoccerColors::Stand().Lighter(0.1f), SoccerColors::Stand());
  float s = std::min(w.x / 12.9f, w.y / 10.8f);
  p.Push(Affine2::Scale(s));
  ArtParams field;
  field.size = {12, 9};
  Field(p, field);
  for (int team = 0; team < 2; ++team) {
    ArtParams goal;
    goal.size = {2.6f, 0.7f};
    goal.tint = TeamColor(team);
    p.Push(Affine2::Translate(0, team == 0 ? -4.5f : 4.5f) * Affine2::Rotate(team == 0 ? kPi : 0));
    Goal(p, goal);
    p.Pop();
  }
  Vec2 ball{2.2f * std::sin(t * 1.3f), 1.6f * std::sin(t * 0.9f)};
  for (int team = 0; team < 2; ++team) {
    float side = team == 0 ? -1.0f : 1.0f;
    Vec2 at = ball + Vec2{side * 1.6f + 0.3f * std::sin(t * 2 + float(team)), side * 1.4f};
    Vec2 d = ball - at;
    ArtParams pl;
    pl.size = {2.3f, 2.3f};
    pl.tint = TeamColor(team);
    pl.variant = team;
    pl.clip = "PlayerMoveAnimation";
    pl.clipTime = t + float(team) * 0.3f;
    p.Push(Affine2::Translate(at) * Affine2::Rotate(std::atan2(-d.x, d.y)));
    Player(p, pl);
    p.Pop();
  }
  p.Push(Affine2::Translate(ball));
  ArtParams b;
  b.size = {1.3f, 1.3f};
  b.time = t;
  Ball(p, b);
  p.Pop();
  p.Pop();
}

}  // namespace

void RegisterSoccerArt(Module& m) {
  m.Art("Card", Card);
  m.Art("Stadium", Stadium);
  m.Art("Field", Field);
  m.Art("Ground", Ground);
  m.Art("Goal", Goal);
  m.Art("Player", Player);
  m.Art("Ball", Ball);
  m.Art("GoalBanner", GoalBanner);
  m.Art("Board", Board);
}

}  // namespace pg::art
