// The sumo pieces: the ring platform, the water around it, ice blocks, the wrestlers, and the
// splash and ice-shard effects. Registered as "Sumo.<name>".
#include "SumoArt.h"

#include "engine/render/LeanShapes.h"

#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

// The ring's own materials.
namespace SumoColors {
constexpr Color Sand() { return Color::Rgb(0xECCB8C); }
constexpr Color SandDark() { return Color::Rgb(0xC99B5B); }
constexpr Color Clay() { return Color::Rgb(0xA8643C); }
constexpr Color Straw() { return Color::Rgb(0xD9B45A); }
constexpr Color StrawDark() { return Color::Rgb(0x9C7630); }
constexpr Color Ice() { return Color::Rgb(0xC8F1FF); }
constexpr Color IceDeep() { return Color::Rgb(0x6EC3EC); }
}  // namespace SumoColors

constexpr float kLine = 0.05f;  // outline of world pieces: about 3 px at 1080p
constexpr float kRippleWidth = 0.075f;

void SumoArena(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  if (R <= 0) return;
  float line = std::max(kLine, R * 0.014f);
  Vec2 down = p.ScreenDir({0, -1});
  p.CircleShadow({0, 0}, R * 1.02f, p.ScreenDir({0.55f, -0.85f}) * (R * 0.11f), R * 0.18f,
                 Palette::Shadow().WithAlpha(120));
  // The platform's side shows below its top, so the ring reads as raised out of the water.
  p.OutlinedCircle(down * (R * 0.075f), R, SumoColors::Clay(), line);
  p.Ring(down * (R * 0.075f), R * 0.93f, R - line * 0.5f, SumoColors::Clay().Darker(0.18f));
  p.OutlinedCircle({0, 0}, R, SumoColors::SandDark(), line);
  p.Ring({0, 0}, R * 0.955f, R - line * 0.5f, SumoColors::SandDark().Lighter(0.18f));

  // The straw ring: bound bales with ties and a rounded highlight.
  float r0 = R * 0.79f, r1 = R * 0.89f, band = r1 - r0;
  const Color straw = SumoColors::Straw(), strawDark = SumoColors::StrawDark();
  // Four bales set outward at the compass points, as on a real ring.
  for (int k = 0; k < 4; ++k) {
    float t = kPi * 0.5f * float(k) + kPi * 0.25f;
    float rr = r1 + band * 0.55f;
    p.Arc({0, 0}, rr, t - 0.09f, t + 0.09f, band + line, Palette::Outline(), true);
    p.Arc({0, 0}, rr, t - 0.09f, t + 0.09f, band - line * 0.4f, straw, true);
    p.Arc({0, 0}, rr + band * 0.15f, t - 0.08f, t + 0.08f, band * 0.2f, straw.Lighter(0.35f), true);
  }
  p.Ring({0, 0}, r0 - line * 0.5f, r1 + line * 0.5f, Palette::Outline());
  p.Ring({0, 0}, r0 + line * 0.3f, r1 - line * 0.3f, straw);
  p.Ring({0, 0}, r0 + line * 0.3f, r0 + band * 0.3f, strawDark.WithAlpha(120));
  p.Ring({0, 0}, r0 + band * 0.58f, r0 + band * 0.8f, straw.Lighter(0.4f).WithAlpha(200));
  const int bales = 28;
  for (int i = 0; i < bales; ++i) {
    float t = 2 * kPi * float(i) / float(bales);
    Vec2 d{std::cos(t), std::sin(t)};
    p.Line(d * (r0 + line * 0.2f), d * (r1 - line * 0.2f), line * 0.75f, strawDark, false);
  }

  // The sand floor, lit from the middle, with a little grit.
  p.RadialGradientCircle({0, 0}, r0, SumoColors::Sand().Lighter(0.3f), SumoColors::Sand());
  p.Ring({0, 0}, r0 - R * 0.06f, r0 - line * 0.5f, SumoColors::SandDark().WithAlpha(70));
  const int grains = 90;
  for (int i = 0; i < grains; ++i) {
    float t = Range(i, 1, 0, 2 * kPi), rr = std::sqrt(Hash(i, 2)) * r0 * 0.93f;
    Vec2 c{std::cos(t) * rr, std::sin(t) * rr};
    float s = R * Range(i, 3, 0.005f, 0.012f);
    Color col = Hash(i, 4) < 0.6f ? SumoColors::SandDark().WithAlpha(110) : Palette::White().WithAlpha(110);
    p.Ellipse(c, {s * 1.4f, s}, col, Range(i, 5, 0, kPi));
  }
  // Two start lines facing each other across the middle.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 c{0, side * R * 0.13f};
    p.RoundedRect(c + down * (R * 0.006f), {R * 0.30f, R * 0.05f}, R * 0.02f, SumoColors::SandDark().WithAlpha(140));
    p.RoundedRect(c, {R * 0.30f, R * 0.05f}, R * 0.02f, Palette::White().WithAlpha(240));
  }
}

// Whether any of the local box [lo, hi] lands in the frame.
bool InFrame(const Painter& p, Vec2 lo, Vec2 hi) {
  const Affine2& m = p.Transform();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 q : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    Vec2 px = m.Apply(q);
    x0 = std::min(x0, px.x);
    y0 = std::min(y0, px.y);
    x1 = std::max(x1, px.x);
    y1 = std::max(y1, px.y);
  }
  return x1 >= 0 && y1 >= 0 && x0 <= float(Screen::width) && y0 <= float(Screen::height);
}

// What the water's pieces leave out: `a.value` is the radius of the ring standing in the middle,
// and what lies wholly under it is hidden, as is what lies out of the frame.
struct WaterView {
  float cover;
  const Painter& p;
  // `reach` is how far the piece spreads from c.
  bool Shows(Vec2 c, Vec2 reach) const {
    if (cover > 0 && std::sqrt(c.x * c.x + c.y * c.y) + std::max(reach.x, reach.y) < cover) return false;
    return InFrame(p, c - reach, c + reach);
  }
};

// The still water under everything: the fill and big patches, whose slow drift steps four times a
// second, so a window keeps it in the bottom texture for the frames in between.
void Water(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const WaterView view{std::max(0.0f, a.value), p};
  const float slow = std::floor(a.time * 4.0f) / 4.0f;
  p.GradientRect({0, 0}, {W, H}, Palette::Water(), Palette::Water().Darker(0.18f));
  // Big slow patches of deeper and lighter water break up the flat fill.
  const float patch = 4.0f;
  int pc = int(std::ceil(W / patch)), pr = int(std::ceil(H / patch));
  for (int j = 0; j < pr; ++j) {
    for (int i = 0; i < pc; ++i) {
      int id = i * 92821 + j * 68917;
      Vec2 c{-W * 0.5f + (float(i) + Range(id, 1, 0.2f, 0.8f)) * patch + std::sin(slow * 0.3f + Hash(id, 2) * 6) * 0.3f,
             -H * 0.5f + (float(j) + Range(id, 3, 0.2f, 0.8f)) * patch};
      c.x = std::clamp(c.x, -W * 0.5f + 1.2f, W * 0.5f - 1.2f);
      c.y = std::clamp(c.y, -H * 0.5f + 0.8f, H * 0.5f - 0.8f);
      Vec2 r{Range(id, 4, 0.9f, 1.6f), Range(id, 5, 0.5f, 0.8f)};
      r.x = std::min(r.x, std::min(W, H) * 0.3f);
      r.y = std::min(r.y, std::min(W, H) * 0.2f);
      if (!view.Shows(c, r)) continue;
      Color col = Hash(id, 6) < 0.5f ? Palette::WaterDeep().WithAlpha(40) : Palette::WaterLight().WithAlpha(36);
      p.Ellipse(c, r, col);
    }
  }
}

// What moves on the water, over the swells' still depths: rows of little cartoon ripples that
// undulate and drift, twenty steps a second, and glints.
void Ripples(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const WaterView view{std::max(0.0f, a.value), p};
  // Each half row of ripples is a layer of its own, so a window keeps each in a texture no bigger
  // than it (not one the size of the water, nor across the ring), and the rows step a third of a
  // step apart, so a frame redraws only some of them.
  const float cell = 1.5f;
  int cols = std::max(1, int(W / cell)), rows = std::max(1, int(H / (cell * 0.7f)));
  float cw = W / float(cols), ch = H / float(rows);
  std::vector<Vec2> wave;
  for (int j = 0; j < rows; ++j) {
    const float lag = float(j % 3) / 3.0f;
    const float t = (std::floor(a.time * 20.0f + lag) - lag) / 20.0f;
    for (int i = 0; i < cols; ++i) {
      if (i == cols / 2) p.EndLayer();
      int id = i * 7349 + j * 1931 + 17;
      float len = std::min(Range(id, 1, 0.55f, 0.95f), cw * 0.9f);
      float ph = Hash(id, 2) * 2 * kPi;
      Vec2 c{-W * 0.5f + (float(i) + Range(id, 3, 0.25f, 0.75f)) * cw + std::sin(t * 0.6f + ph) * 0.12f,
             -H * 0.5f + (float(j) + Range(id, 4, 0.3f, 0.7f)) * ch};
      c.x = std::clamp(c.x, -W * 0.5f + len * 0.5f + 0.05f, W * 0.5f - len * 0.5f - 0.05f);
      c.y = std::clamp(c.y, -H * 0.5f + 0.1f, H * 0.5f - 0.1f);
      if (!view.Shows(c, {len * 0.5f + 0.1f, 0.15f})) continue;
      float amp = 0.06f + 0.02f * std::sin(t * 1.7f + ph);
      wave.clear();
      for (int k = 0; k < 7; ++k) {
        float u = float(k) / 6.0f;
        wave.push_back({c.x + (u - 0.5f) * len, c.y + amp * std::sin(u * 2 * kPi + t * 2.2f + ph)});
      }
      // Square ends, reaching on a little along the stroke: at a few pixels wide they read as the
      // round ends they stand for, at half the triangles.
      const float reach = kRippleWidth * 0.3f;
      for (auto [end, next] : {std::pair{size_t(0), size_t(1)}, std::pair{wave.size() - 1, wave.size() - 2}}) {
        Vec2 d = wave[end] - wave[next];
        float n = std::sqrt(d.x * d.x + d.y * d.y);
        if (n > 0) wave[end] += d * (reach / n);
      }
      float alpha = 0.45f + 0.3f * std::sin(t * 1.1f + ph * 1.7f);
      p.Polyline(wave, kRippleWidth, Palette::White().Faded(alpha), false, false);
    }
    p.EndLayer();
  }
  // Glints twinkle in and out on their own beat. Each is a layer of its own: a window draws their
  // few triangles every frame instead of copying a texture the size of the water.
  const float t = std::floor(a.time * 20.0f) / 20.0f;
  int glints = std::max(1, int(W * H / 5.0f));
  for (int k = 0; k < glints; ++k) {
    float tw = std::sin(t * Range(k, 7, 1.6f, 2.8f) + Hash(k, 8) * 2 * kPi);
    if (tw <= 0.2f) continue;
    tw = (tw - 0.2f) / 0.8f;
    tw = tw * tw;
    Vec2 c{Range(k, 9, -0.48f, 0.48f) * W, Range(k, 10, -0.48f, 0.48f) * H};
    float r = 0.05f + 0.13f * tw;
    if (!view.Shows(c, {r, r})) continue;
    p.Star(c, r, 0.025f, 4, Palette::White().Faded(0.9f * tw));
    p.EndLayer();
  }
}

void IceBlock(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float m = std::min(s.x, s.y);
  if (m <= 0) return;
  float r = m * 0.16f, line = m * 0.045f;
  Vec2 depth = p.ScreenDir({0, -1}) * (m * 0.12f);
  const Color ink = SumoColors::IceDeep().Darker(0.55f);
  p.RoundedRectShadow(depth, s, r, p.ScreenDir({0.5f, -0.8f}) * (m * 0.1f), m * 0.22f);
  // The side of the cube, then its top face.
  p.OutlinedRoundedRect(depth, s, r, SumoColors::IceDeep(), line, ink);
  p.RoundedRect({0, 0}, s + Vec2{line, line}, r + line * 0.5f, ink);
  p.GradientRoundedRect({0, 0}, s - Vec2{line, line}, r - line * 0.5f, SumoColors::Ice(), Color::Rgb(0x9ADAF4));
  // A darker core and a bright bevel give the block depth, as if light goes through it.
  p.RoundedRect(p.ScreenDir({0.04f, -0.04f}) * m, s * 0.56f, r * 0.7f, SumoColors::IceDeep().WithAlpha(55));
  std::vector<Vec2> bevel;
  Painter::RoundedRectPoints({0, 0}, s * 0.8f, r * 0.75f, 4, &bevel);
  p.Polyline(bevel, line * 0.7f, Palette::White().WithAlpha(130), true);
  // Glossy streaks towards the light.
  const float hx = s.x * 0.5f, hy = s.y * 0.5f;
  const Vec2 streak[4] = {
      {-hx * 0.70f, hy * 0.05f}, {-hx * 0.05f, hy * 0.72f}, {hx * 0.18f, hy * 0.72f}, {-hx * 0.70f, -hy * 0.22f}};
  p.Polygon(streak, Palette::White().WithAlpha(150));
  const Vec2 streak2[4] = {
      {-hx * 0.70f, -hy * 0.40f}, {hx * 0.30f, hy * 0.65f}, {hx * 0.40f, hy * 0.65f}, {-hx * 0.70f, -hy * 0.52f}};
  p.Polygon(streak2, Palette::White().WithAlpha(110));
  p.Star({-hx * 0.55f, hy * 0.55f}, m * 0.11f, m * 0.03f, 4, Palette::White());

  if (a.variant >= 1) {
    // Cracks run from an edge into the block; more of them the more it is broken.
    const Vec2 crack1[5] = {{hx * 0.95f, hy * 0.30f},
                            {hx * 0.45f, hy * 0.12f},
                            {hx * 0.30f, -hy * 0.20f},
                            {-hx * 0.05f, -hy * 0.30f},
                            {-hx * 0.20f, -hy * 0.62f}};
    const Vec2 branch1[3] = {{hx * 0.30f, -hy * 0.20f}, {hx * 0.55f, -hy * 0.55f}, {hx * 0.50f, -hy * 0.90f}};
    const Vec2 crack2[4] = {
        {-hx * 0.95f, hy * 0.62f}, {-hx * 0.45f, hy * 0.30f}, {-hx * 0.35f, -hy * 0.05f}, {-hx * 0.62f, -hy * 0.32f}};
    auto crack = [&](std::span<const Vec2> pts) {
      p.Polyline(pts, line * 1.1f, SumoColors::IceDeep().Darker(0.35f), false, true);
      std::vector<Vec2> lit(pts.begin(), pts.end());
      for (Vec2& q : lit) q += p.ScreenDir({-0.015f, 0.015f}) * m;
      p.Polyline(lit, line * 0.5f, Palette::White().WithAlpha(220), false, true);
    };
    crack(crack1);
    crack(branch1);
    if (a.variant >= 2) crack(crack2);
  }
}

// Wrestlers move every frame, so a window draws their triangles every frame: their curves are only
// as fine as their size shows.
void Wrestler(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;  // diameter
  const Color belt = TintOr(a, Palette::Grey());
  const bool moving = a.clip == "PlayerMoveAnimation";
  const float t = a.clipTime;
  const float line = 0.045f;
  const Color skin = Palette::Skin(), skinShade = Palette::SkinShade(), hair = Palette::Hair();
  p.Push(Affine2::Scale(k));
  lean::DiscShadow(p, {0, -0.02f}, 0.47f, p.ScreenDir({0.5f, -0.8f}) * 0.08f, 0.2f);

  // Breathing when idle; a shuffle and a sway when driving.
  float breathe = moving ? 0 : 0.03f * std::sin(t * 2 * kPi / 1.8f);
  float step = moving ? std::sin(t * 2 * kPi * 2.4f) : 0;
  p.Push(Affine2::Rotate(moving ? 0.06f * step : 0));

  // Feet peek out front and back as the legs step.
  if (moving) {
    for (float side : {-1.0f, 1.0f}) {
      float y = -0.02f + 0.46f * step * side;
      lean::OutlinedDisc(p, {0.24f * side, y}, {0.1f, 0.13f}, skinShade, line);
    }
  }

  // Arms: hanging at the flanks when idle, shoving forward in turn when driving.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 shoulder{0.29f * side, 0.05f};
    Vec2 hand;
    if (moving) {
      float push = 0.5f + 0.5f * std::sin(t * 2 * kPi * 2.4f + (side > 0 ? 0 : kPi));
      hand = {0.25f * side, 0.4f + 0.2f * push};
    } else {
      hand = {0.45f * side, -0.15f + breathe};
    }
    lean::OutlinedLine(p, shoulder, hand, 0.22f, skin, line);
    lean::OutlinedDisc(p, hand, 0.11f, skin.Lighter(0.08f), line);
    p.Arc(hand, 0.06f, 0.6f, 2.4f, 0.025f, skinShade);
  }

  // Hips wrapped in the belt (the seat colour), wider than the torso so it rings it.
  p.Push(Affine2::Scale(1 + breathe, 1 + breathe * 0.6f));
  lean::OutlinedDisc(p, {0, -0.07f}, {0.44f, 0.39f}, belt, line);
  p.Arc({0, -0.07f}, 0.34f, kPi * 1.15f, kPi * 1.85f, 0.06f, belt.Lighter(0.35f), true);
  // The knot at the back with its two flaps.
  for (float side : {-1.0f, 1.0f}) {
    lean::OutlinedLine(p, {0.035f * side, -0.43f}, {0.1f * side, -0.55f}, 0.07f, belt.Darker(0.25f), line * 0.7f);
  }
  lean::OutlinedRoundedRect(p, {0, -0.43f}, {0.16f, 0.1f}, 0.04f, belt.Darker(0.1f), line * 0.8f);
  // Torso from above: round shoulders, the belly bulging out in front. The shoulders' fill is
  // drawn again over the belly's outline below, so here only their outline is needed.
  lean::Disc(p, {0, 0.1f}, {0.31f + line * 0.5f, 0.25f + line * 0.5f}, Palette::Outline());
  lean::OutlinedDisc(p, {0, 0.03f}, {0.37f, 0.27f}, skin, line);
  lean::Disc(p, {0, 0.1f}, {0.31f - line * 0.5f, 0.25f - line * 0.5f}, skin);
  lean::Disc(p, {0, -0.06f}, {0.3f, 0.15f}, skinShade.WithAlpha(80));
  lean::Disc(p, p.ScreenDir({-0.1f, 0.07f}), {0.17f, 0.1f}, Palette::White().WithAlpha(70), 0.3f);
  p.Pop();

  // Head: oiled hair seen from above, ears at the sides, the topknot folded forward.
  Vec2 head{0, 0.04f};
  for (float side : {-1.0f, 1.0f})
    lean::OutlinedDisc(p, head + Vec2{0.16f * side, 0.01f}, 0.045f, skinShade, line * 0.8f);
  lean::OutlinedDisc(p, head, 0.155f, hair, line);
  // Strokes this thin (a few pixels) end square: round ends would not show at this size.
  p.Arc(head, 0.155f - line * 0.5f, kPi * 0.3f, kPi * 0.7f, 0.04f, skin);               // forehead
  p.Arc(head, 0.105f, kPi * 0.7f, kPi * 1.2f, 0.035f, Palette::White().WithAlpha(95));  // oiled shine
  const Vec2 knot[5] = {{0, -0.02f}, {0.07f, 0.1f}, {0.04f, 0.16f}, {-0.04f, 0.16f}, {-0.07f, 0.1f}};
  std::vector<Vec2> top;
  for (Vec2 q : knot) top.push_back(head + q);
  p.OutlinedPolygon(top, hair.Lighter(0.2f), line * 0.7f);
  p.Line(head + Vec2{-0.035f, 0.02f}, head + Vec2{0.035f, 0.02f}, 0.03f, hair.Darker(0.3f), false);
  p.Line(head + Vec2{0.0f, 0.06f}, head + Vec2{-0.015f, 0.13f}, 0.018f, Palette::White().WithAlpha(90), false);

  p.Pop();
  p.Pop();
}

void WaterSplash(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const float t = Clamp01(a.clipTime);
  if (t >= 1) return;
  p.Push(Affine2::Scale(k));
  const Color foam = Palette::White(), light = Palette::WaterLight(), deep = Palette::WaterDeep();
  // The hole the body punched, closing up again.
  float open = EaseOutCubic(t / 0.35f) * (1 - SmoothStep(0.3f, 0.8f, t));
  p.Circle({0, 0}, 0.3f * open, deep.Faded(0.55f));
  // Foam rings run outwards and thin out.
  for (int ring = 0; ring < 2; ++ring) {
    float rt = Clamp01((t - 0.18f * float(ring)) / (1 - 0.18f * float(ring)));
    if (rt <= 0 || rt >= 1) continue;
    float r = 0.22f + 0.55f * EaseOutCubic(rt);
    float w = 0.1f * (1 - rt) + 0.012f;
    p.Ring({0, 0}, r - w * 0.5f, r + w * 0.5f, (ring == 0 ? foam : light).Faded(0.9f * (1 - rt)));
  }
  // A ragged crown of foam thrown up in the first moments.
  float crown = 1 - SmoothStep(0.05f, 0.5f, t);
  if (crown > 0) {
    float grow = EaseOutBack(t / 0.22f, 1.4f);
    std::vector<Vec2> blob;
    const int n = 22;
    for (int i = 0; i < n; ++i) {
      float ang = 2 * kPi * float(i) / float(n);
      float rr = (i % 2 ? 0.2f : 0.3f) * Range(i, 11, 0.75f, 1.2f) * grow;
      blob.push_back({std::cos(ang) * rr, std::sin(ang) * rr});
    }
    p.Polygon(blob, light.Faded(crown));
    p.Circle({0, 0}, 0.17f * grow, foam.Faded(crown));
    p.Circle({0, 0}, 0.09f * grow * (1 - t), light.Faded(crown));
  }
  // Droplets fly out at their own speeds, stretched along their flight, and shrink away.
  const int drops = 14;
  for (int i = 0; i < drops; ++i) {
    float ang = 2 * kPi * (float(i) + Range(i, 1, -0.45f, 0.45f)) / float(drops);
    float d = 0.1f + Range(i, 2, 0.35f, 0.9f) * EaseOutCubic(t * Range(i, 12, 0.9f, 1.3f));
    float r = Range(i, 3, 0.03f, 0.07f) * (1 - t * 0.8f);
    Vec2 dir{std::cos(ang), std::sin(ang)};
    float stretch = 1 + 1.2f * (1 - EaseOutCubic(t / 0.6f));
    float fade = 1 - SmoothStep(0.55f, 1.0f, t);
    p.Ellipse(dir * d, {r * stretch + 0.012f, r + 0.012f}, deep.Faded(0.35f * fade), ang);
    p.Ellipse(dir * d, {r * stretch, r}, (i % 3 == 0 ? light : foam).Faded(fade), ang);
  }
  p.Pop();
}

void IceShards(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const float t = Clamp01(a.clipTime);
  if (t >= 1) return;
  p.Push(Affine2::Scale(k));
  const float fade = 1 - t * t;
  // A puff of frost where the block was.
  float puff = EaseOutCubic(t / 0.6f);
  p.Circle({0, 0}, 0.2f + 0.35f * puff, Palette::White().Faded(0.45f * (1 - puff)));
  const int shards = 9;
  for (int i = 0; i < shards; ++i) {
    float ang = 2 * kPi * (float(i) + Range(i, 1, -0.25f, 0.25f)) / float(shards);
    float d = 0.08f + Range(i, 2, 0.45f, 0.8f) * EaseOutCubic(t);
    float spin = Range(i, 3, -7.0f, 7.0f) * t + Hash(i, 4) * 6;
    float sz = Range(i, 5, 0.09f, 0.17f) * (1 - 0.45f * t);
    p.Push(Affine2::Translate(std::cos(ang) * d, std::sin(ang) * d) * Affine2::Rotate(spin) * Affine2::Scale(sz));
    p.SetOpacity(fade);
    const Vec2 shard[3] = {{0, 1.1f}, {Range(i, 6, 0.55f, 0.9f), -0.6f}, {-Range(i, 7, 0.5f, 0.9f), -0.75f}};
    p.Polygon(shard, SumoColors::Ice());
    p.Polyline(shard, 0.22f, SumoColors::IceDeep().Darker(0.45f), true);
    p.Line({0, 0.75f}, {-0.25f, -0.3f}, 0.16f, Palette::White().WithAlpha(210));
    p.Pop();
  }
  // Sparkles early on.
  float spark = 1 - SmoothStep(0.1f, 0.55f, t);
  for (int i = 0; i < 5 && spark > 0; ++i) {
    float ang = Range(i, 8, 0, 2 * kPi), d = 0.2f + 0.5f * EaseOutCubic(t) * Range(i, 9, 0.6f, 1.0f);
    p.Star({std::cos(ang) * d, std::sin(ang) * d}, 0.09f * spark, 0.025f * spark, 4, Palette::White().Faded(spark));
  }
  p.Pop();
}

// The menu card's window (pixels, y up): two wrestlers shoving on the ring in the water.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Palette::Water(), Palette::WaterDeep());
  for (int i = 0; i < 14; ++i) {
    Vec2 c{Range(i, 1, -0.45f, 0.45f) * w.x, Range(i, 2, -0.42f, 0.42f) * w.y};
    float dx = std::sin(t + float(i)) * 3;
    p.Arc(c + Vec2{dx, 0}, 9, kPi * 0.15f, kPi * 0.85f, 2.5f, Palette::White().WithAlpha(150), true);
  }
  ArtParams arena;
  arena.size = {w.y * 0.98f, w.y * 0.98f};
  SumoArena(p, arena);
  const Color belts[2] = {SeatColors::Red(), SeatColors::Blue()};
  for (int i = 0; i < 2; ++i) {
    float side = i == 0 ? -1.0f : 1.0f;
    float shove = 4 * std::sin(t * 4 + float(i) * kPi);
    ArtParams wr;
    wr.tint = belts[i];
    wr.size = {w.y * 0.46f, w.y * 0.46f};
    wr.clip = "PlayerMoveAnimation";
    wr.clipTime = t;
    p.Push(Affine2::Translate(side * (w.y * 0.2f + shove), side * 6) * Affine2::Rotate(side * -kPi * 0.5f));
    Wrestler(p, wr);
    p.Pop();
  }
}

}  // namespace

void RegisterSumoArt(Module& m) {
  m.Art("Card", Card);
  m.Art("Arena", SumoArena);
  m.Art("Water", Water);
  m.Art("Ripples", Ripples);
  m.Art("IceBlock", IceBlock);
  m.Art("Wrestler", Wrestler);
  m.Art("WaterSplash", WaterSplash);
  m.Art("IceShards", IceShards);
}

}  // namespace pg::art
