#include "RunArt.h"

#include "RunMaps.h"

#include "games/track/CoarseShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg::runart {
using namespace eng;
using eng::art::Clamp01;
using eng::art::EaseOutCubic;
using eng::art::Hash;
using eng::art::Range;
using eng::art::TintOr;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.05f;  // outline of the world pieces
const Color kInk = Palette::Outline();

const Theme kThemes[4] = {
    // Meadow.
    {Color::Rgb(0x5EBBF5), Color::Rgb(0xCDEFFF), Color::Rgb(0x7CC46A), Color::Rgb(0x5AA356), Color::Rgb(0xFFFFFF),
     Color::Rgb(0x8C5A3C), Color::Rgb(0x6A4029), Color::Rgb(0x5DC24A), Color::Rgb(0x97E46E)},
    // Canyon.
    {Color::Rgb(0xFF8F5A), Color::Rgb(0xFFE1A6), Color::Rgb(0xD7794A), Color::Rgb(0xB45A3A), Color::Rgb(0xFFF0DA),
     Color::Rgb(0xC77C3E), Color::Rgb(0x955427), Color::Rgb(0xEDB658), Color::Rgb(0xFAD98E)},
    // Ice.
    {Color::Rgb(0x7CC8F7), Color::Rgb(0xE4F6FF), Color::Rgb(0xC4E5F7), Color::Rgb(0x9ACBE8), Color::Rgb(0xFFFFFF),
     Color::Rgb(0x5E9BD0), Color::Rgb(0x3F74AC), Color::Rgb(0xF2FAFF), Color::Rgb(0xFFFFFF)},
    // Night works.
    {Color::Rgb(0x221A52), Color::Rgb(0x5E3A96), Color::Rgb(0x3A2B6E), Color::Rgb(0x251C4C), Color::Rgb(0x8C7BD0),
     Color::Rgb(0x3D3656), Color::Rgb(0x27213C), Color::Rgb(0x57E0FF), Color::Rgb(0xC6F6FF)},
};

// A piece entirely off the view draws nothing: a course is many screens long, and what stands on
// it is redrawn every frame while the view scrolls. `half` is the local box round all its drawing.
bool OffView(const Painter& p, Vec2 half, Vec2 centre = {0, 0}) {
  if (Screen::width <= 0 || Screen::height <= 0) return false;
  const Affine2& m = p.Transform();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      Vec2 q = m.Apply(centre + Vec2{half.x * sx, half.y * sy});
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
  const float fringe = 2;  // pixels of smoothed edge
  return x1 < -fringe || y1 < -fringe || x0 > float(Screen::width) + fringe || y0 > float(Screen::height) + fringe;
}

// An outlined limb from its joint out. A back limb's joint lies under the body drawn over it, so
// its round end there is left out.
void Limb(Painter& p, std::initializer_list<Vec2> pts, float w, Color c, bool back = false) {
  std::vector<Vec2> v(pts);
  coarse::Stroke(p, v, w + kLine * 1.6f, kInk, !back);
  coarse::Stroke(p, v, w, c, !back);
}

// A row of spikes along a base from a to b pointing towards `out` (unit), each `h` tall.
void SpikeRow(Painter& p, Vec2 a, Vec2 b, Vec2 out, float h, Color metal) {
  float len = (b - a).Length();
  int n = std::max(1, int(std::round(len / 0.34f)));
  Vec2 step = (b - a) * (1.0f / float(n));
  for (int i = 0; i < n; ++i) {
    Vec2 s0 = a + step * float(i), s1 = s0 + step;
    Vec2 tip = (s0 + s1) * 0.5f + out * h;
    const Vec2 tri[3] = {s0, tip, s1};
    p.OutlinedPolygon(tri, metal, kLine * 0.8f);
    const Vec2 lit[3] = {s0 + (tip - s0) * 0.15f, tip, (s0 + s1) * 0.5f + out * (h * 0.15f)};
    p.Polygon(lit, metal.Lighter(0.45f));
  }
}

void Soil(Painter& p, const Theme& th, Vec2 c, Vec2 s, int seed, float lo, float hi) {
  // Lighter at the face, darker deep down: floor and ceiling shade away from the corridor.
  bool below = c.y < 0;
  p.GradientRect(c, s, below ? th.soil : th.soil.Darker(0.3f), below ? th.soil.Darker(0.3f) : th.soil);
  // Strata and stones, only where they can be seen.
  float x0 = std::max(c.x - s.x * 0.5f, lo), x1 = std::min(c.x + s.x * 0.5f, hi);
  for (int k = int(std::floor(x0 / 0.9f)); float(k) * 0.9f < x1; ++k) {
    float x = float(k) * 0.9f + Range(k, seed, 0, 0.6f);
    if (x < c.x - s.x * 0.5f + 0.15f || x > c.x + s.x * 0.5f - 0.15f) continue;
    float y = c.y + Range(k, seed + 7, -0.42f, 0.42f) * s.y;
    coarse::Ellipse(p, {x, y}, {Range(k, seed + 3, 0.08f, 0.18f), Range(k, seed + 5, 0.05f, 0.1f)}, th.soilDark);
  }
}

// The face runners stand on, along [x0, x1] at y, facing `dir` (+1 up, -1 down).
void Surface(Painter& p, const Theme& th, float x0, float x1, float y, float dir, int seed, float lo, float hi) {
  const float band = 0.26f;
  p.Rect({(x0 + x1) * 0.5f, y - dir * band * 0.5f}, {x1 - x0, band}, th.surface);
  p.Rect({(x0 + x1) * 0.5f, y - dir * 0.05f}, {x1 - x0, 0.06f}, th.surfaceLit);
  p.Line({x0, y}, {x1, y}, kLine, kInk, false);
  p.Line({x0, y - dir * band}, {x1, y - dir * band}, 0.03f, th.soilDark.WithAlpha(160), false);
  // Tufts (or icicles, or rivets) along the face.
  float a = std::max(x0, lo), b = std::min(x1, hi);
  for (int k = int(std::floor(a / 0.55f)); float(k) * 0.55f < b; ++k) {
    float x = float(k) * 0.55f + Range(k, seed, 0, 0.3f);
    if (x < x0 + 0.1f || x > x1 - 0.1f || Hash(k, seed + 11) < 0.45f) continue;
    float hgt = Range(k, seed + 13, 0.08f, 0.16f);
    const Vec2 tuft[3] = {{x - 0.06f, y}, {x, y + dir * hgt}, {x + 0.06f, y}};
    p.Polygon(tuft, th.surface.Darker(0.12f));
  }
}

void Block(Painter& p, const Theme& th, Vec2 c, Vec2 s, float dir, int seed, float lo, float hi) {
  // A standing block: soil body, the face on its free end, a dark outline round it.
  std::vector<Vec2> box;
  Painter::RoundedRectPoints(c, s, 0.08f, 2, &box);
  p.Polyline(box, kLine * 2, kInk, true);
  Soil(p, th, c, s - Vec2{0.04f, 0.04f}, seed, lo, hi);
  float y = c.y + dir * s.y * 0.5f;
  Surface(p, th, c.x - s.x * 0.5f, c.x + s.x * 0.5f, y, dir, seed, lo, hi);
  // Planks across tall blocks, so they read as built walls.
  for (float yy = c.y - s.y * 0.5f + 0.45f; yy < c.y + s.y * 0.5f - 0.35f; yy += 0.5f)
    p.Line({c.x - s.x * 0.5f + 0.06f, yy}, {c.x + s.x * 0.5f - 0.06f, yy}, 0.03f, th.soilDark, false);
}

}  // namespace

const Theme& ThemeOf(int theme) { return kThemes[((theme % 4) + 4) % 4]; }

void DrawPiece(Painter& p, const Theme& th, int kind, Vec2 c, Vec2 s, int seed, float time, float lo, float hi) {
  switch (kind) {
    case 0:
    case 1: {
      float dir = kind == 0 ? 1.0f : -1.0f;
      float x0 = c.x - s.x * 0.5f, x1 = c.x + s.x * 0.5f;
      // The visible part only: a course block is many screens wide.
      float a = std::max(x0, lo - 0.2f), b = std::min(x1, hi + 0.2f);
      if (b <= a) return;
      Vec2 vc{(a + b) * 0.5f, c.y}, vs{b - a, s.y};
      Soil(p, th, vc, vs, seed, lo, hi);
      float face = c.y + dir * s.y * 0.5f;
      Surface(p, th, a, b, face, dir, seed, lo, hi);
      // Ends of a stretch: a dark rim down the edge of the gap.
      for (float e : {x0, x1})
        if (e >= lo - 0.2f && e <= hi + 0.2f) {
          p.Line({e, c.y - s.y * 0.5f}, {e, c.y + s.y * 0.5f}, kLine * 2, kInk, false);
          p.Line({e + (e == x0 ? 0.07f : -0.07f), c.y - s.y * 0.5f}, {e + (e == x0 ? 0.07f : -0.07f), face}, 0.05f,
                 th.soilDark, false);
        }
      return;
    }
    case 2: {
      float dir = c.y < 0 ? 1.0f : -1.0f;
      Block(p, th, c, s, dir, seed, lo, hi);
      return;
    }
    case 3: {
      // A spiked block: hazard-striped metal with spikes on its free end and sides.
      float dir = c.y < 0 ? 1.0f : -1.0f;
      const Color metal = Color::Rgb(0xC9D2DE);
      const float spike = std::min(0.34f, s.y * 0.6f);
      Vec2 bodyC{c.x, c.y - dir * spike * 0.5f}, bodyS{s.x - 0.12f, s.y - spike};
      float free = c.y + dir * s.y * 0.5f - dir * spike;
      if (bodyS.y > 0.05f) {
        p.OutlinedRoundedRect(bodyC, bodyS, 0.05f, Color::Rgb(0x3B3F52), kLine);
        for (float x = bodyC.x - bodyS.x * 0.5f; x < bodyC.x + bodyS.x * 0.5f; x += 0.3f) {
          float x1 = std::min(x + 0.15f, bodyC.x + bodyS.x * 0.5f);
          float yb = free - dir * 0.14f;
          const Vec2 stripe[4] = {{x, yb}, {x1, yb}, {x1 + 0.05f, free - dir * 0.02f}, {x + 0.05f, free - dir * 0.02f}};
          p.Polygon(stripe, Palette::Gold());
        }
        if (bodyS.y > 0.6f)
          for (float side : {-1.0f, 1.0f})
            SpikeRow(p, {c.x + side * bodyS.x * 0.5f, free - dir * (bodyS.y - 0.1f)},
                     {c.x + side * bodyS.x * 0.5f, free - dir * 0.15f}, {side, 0}, 0.14f, metal);
      }
      SpikeRow(p, {c.x - s.x * 0.5f, free}, {c.x + s.x * 0.5f, free}, {0, dir}, spike, metal);
      return;
    }
    case 4: {
      // A zapper fence: two posts with a crackling field between them.
      float dir = c.y < 0 ? 1.0f : -1.0f;
      float base = c.y - dir * s.y * 0.5f, top = c.y + dir * s.y * 0.5f;
      float glow = 0.5f + 0.5f * std::sin(time * 20 + float(seed));
      p.Rect(c, {s.x, s.y}, Color::Rgb(0x6FF2FF, uint8_t(40 + 40 * glow)));
      for (int k = 0; k < 3; ++k) {
        std::vector<Vec2> bolt;
        int n = 9;
        for (int i = 0; i <= n; ++i) {
          float u = float(i) / float(n);
          float jitter = (i == 0 || i == n) ? 0 : Range(i + k * 31 + int(time * 24) * 7, seed, -0.45f, 0.45f) * s.x;
          bolt.push_back({c.x + jitter * 0.8f, base + (top - base) * u});
        }
        coarse::Stroke(p, bolt, 0.09f, Color::Rgb(0x6FF2FF, 150));
        // The core's ends lie inside the glow's round ends.
        p.Polyline(bolt, 0.035f, Palette::White(), false, false);
      }
      // Redrawn every frame with the crackle: posts with the points their size shows.
      for (float side : {-1.0f, 1.0f}) {
        Vec2 pc{c.x + side * (s.x * 0.5f - 0.07f), c.y};
        coarse::OutlinedRoundedRect(p, pc, {0.14f, s.y}, 0.05f, Palette::GreyDark(), kLine);
        coarse::OutlinedEllipse(p, {pc.x, top - dir * 0.1f}, {0.1f, 0.1f}, Color::Rgb(0x6FF2FF), kLine);
      }
      return;
    }
    case 5: {
      float dir = c.y < 0 ? 1.0f : -1.0f;
      float base = c.y - dir * s.y * 0.5f;
      std::vector<Vec2> hump;
      for (int i = 0; i <= 10; ++i) {
        float u = float(i) / 10;
        hump.push_back({c.x - s.x * 0.5f + s.x * u, base + dir * s.y * std::sin(u * kPi)});
      }
      p.OutlinedPolygon(hump, th.surface, kLine);
      return;
    }
    default:
      return;
  }
}

namespace {
// The body from hip to neck: an outlined stroke with round ends.
void Torso(Painter& p, Vec2 hip, Vec2 neck, float w, Color body) {
  const std::vector<Vec2> v{hip, neck};
  coarse::Stroke(p, v, w + kLine, kInk);
  coarse::Stroke(p, v, std::max(w - kLine, 0.0f), body);
}
}  // namespace

void DrawRunner(Painter& p, Vec2 feet, float h, Color body, int pose, float phase) {
  p.Push(Affine2::Translate(feet));
  float w = h * 0.15f;
  float sw = pose == 1 ? std::sin(phase * 14) : 0;
  float bob = pose == 1 ? std::fabs(std::cos(phase * 14)) * h * 0.04f : std::sin(phase * 3) * h * 0.012f;
  Vec2 hip{0, h * 0.36f + bob}, neck{h * 0.06f, h * 0.64f + bob};
  const Color back = body.Darker(0.2f);
  if (pose == 2) {
    // Airborne: tucked legs, arms thrown up.
    hip = {0, h * 0.4f};
    neck = {0, h * 0.66f};
    Limb(p, {hip, hip + Vec2{h * 0.2f, -h * 0.08f}, hip + Vec2{h * 0.08f, -h * 0.28f}}, w, back, true);
    Limb(p, {neck, neck + Vec2{-h * 0.16f, h * 0.12f}, neck + Vec2{-h * 0.2f, h * 0.28f}}, w * 0.9f, back, true);
    Torso(p, hip, neck, w * 2.1f, body);
    Limb(p, {hip, hip + Vec2{-h * 0.12f, -h * 0.14f}, hip + Vec2{-h * 0.24f, -h * 0.26f}}, w, body);
    Limb(p, {neck, neck + Vec2{h * 0.16f, h * 0.12f}, neck + Vec2{h * 0.22f, h * 0.28f}}, w * 0.9f, body);
  } else {
    // Back limbs darker, so the stride reads.
    Limb(p, {hip, hip + Vec2{-h * 0.15f * sw, -h * 0.18f}, Vec2{-h * 0.22f * sw - h * 0.04f, w * 0.5f}}, w, back,
         true);
    Limb(p, {neck, neck + Vec2{h * 0.16f * sw, -h * 0.12f}, neck + Vec2{h * 0.26f * sw, -h * 0.02f}}, w * 0.9f, back,
         true);
    Torso(p, hip, neck, w * 2.1f, body);
    Limb(p, {hip, hip + Vec2{h * 0.15f * sw + h * 0.02f, -h * 0.18f}, Vec2{h * 0.22f * sw + h * 0.03f, w * 0.5f}}, w,
         body);
    Limb(p, {neck, neck + Vec2{-h * 0.16f * sw, -h * 0.13f}, neck + Vec2{-h * 0.26f * sw, -h * 0.05f}}, w * 0.9f, body);
  }
  // A belt across the hips, and a big round head.
  p.Line(hip + Vec2{-w * 0.9f, w * 0.2f}, hip + Vec2{w * 0.9f, w * 0.35f}, w * 0.45f, body.Darker(0.35f));
  Vec2 head = neck + Vec2{h * 0.04f, h * 0.2f};
  coarse::OutlinedEllipse(p, head, {h * 0.19f, h * 0.19f}, body, kLine);
  // A visor, so the runner's facing reads at a glance.
  coarse::OutlinedEllipse(p, head + Vec2{h * 0.08f, h * 0.02f}, {h * 0.09f, h * 0.06f}, Palette::White(), kLine * 0.6f);
  coarse::Ellipse(p, head + Vec2{h * 0.11f, h * 0.02f}, {h * 0.032f, h * 0.032f}, kInk);
  coarse::Ellipse(p, head + Vec2{-h * 0.07f, h * 0.09f}, {h * 0.045f, h * 0.045f}, Palette::White().WithAlpha(110));
  p.Pop();
}

namespace {

// The runner piece: the object's feet are at the bottom of `size`; the clip tells standing from
// running, variant 1 is airborne (mid-flip).
void Runner(Painter& p, const ArtParams& a) {
  float h = std::fabs(a.size.y);
  Color body = TintOr(a, Palette::Grey());
  int pose = a.variant == 1 ? 2 : a.clip == "RunAnimation" ? 1 : 0;
  coarse::Ellipse(p, {0, -h * 0.5f + 0.02f}, {h * 0.28f, h * 0.05f}, Palette::Shadow());
  DrawRunner(p, {0, -h * 0.5f}, h, body, pose, a.clipTime);
}

// The dash's afterimage: a runner silhouette in the seat colour, fading.
void Afterimage(Painter& p, const ArtParams& a) {
  float h = std::fabs(a.size.y);
  float fade = 1 - Clamp01(a.clipTime / 0.35f);
  if (fade <= 0) return;
  Color c = TintOr(a, Palette::White());
  p.Push();
  p.SetOpacity(std::min(1.0f, fade * (float(c.a) / 255.0f) * 2.5f));
  DrawRunner(p, {0, -h * 0.5f}, h, c.WithAlpha(255), 1, 0.2f);
  p.Pop();
}

void Dust(Painter& p, const ArtParams& a) {
  float t = Clamp01(a.clipTime / 0.4f);
  float r = std::fabs(a.size.x) * 0.5f;
  p.Push();
  p.SetOpacity(std::max(0.05f, 1 - t));
  for (int i = 0; i < 5; ++i) {
    float ang = kPi * (0.1f + 0.8f * float(i) / 4);
    Vec2 d{std::cos(ang), std::sin(ang) * 0.5f};
    p.Circle(d * (r * (0.3f + 0.9f * EaseOutCubic(t))), r * (0.35f - 0.2f * t), Palette::White().WithAlpha(200));
  }
  p.Pop();
}

// Removal: a flash, shards in the seat colour flying out, and a dazed head floating away.
void Burst(Painter& p, const ArtParams& a) {
  float t = a.clipTime;
  Color c = TintOr(a, Palette::Grey());
  float s = std::fabs(a.size.x);
  if (t < 0.25f) {
    float u = t / 0.25f;
    p.Push();
    p.SetOpacity(1 - u);
    p.Circle({0, 0}, s * (0.3f + 0.6f * u), Palette::White());
    p.Ring({0, 0}, s * (0.5f + 0.5f * u), s * (0.56f + 0.5f * u), Palette::Gold());
    p.Pop();
  }
  float fade = 1 - Clamp01((t - 0.6f) / 0.5f);
  if (fade <= 0) return;
  p.Push();
  p.SetOpacity(fade);
  for (int i = 0; i < 8; ++i) {
    float ang = 2 * kPi * float(i) / 8 + Range(i, 3, -0.3f, 0.3f);
    Vec2 d{std::cos(ang), std::sin(ang)};
    Vec2 at = d * (s * 0.9f * EaseOutCubic(t / 0.6f)) + Vec2{0, -t * t * 2};
    p.Push(Affine2::Translate(at) * Affine2::Rotate(t * 9 + float(i)));
    const Vec2 shard[3] = {{-0.09f, -0.06f}, {0.11f, 0}, {-0.04f, 0.09f}};
    p.OutlinedPolygon(shard, i % 2 ? c : c.Lighter(0.3f), kLine * 0.8f);
    p.Pop();
  }
  Vec2 head{std::sin(t * 6) * 0.08f, t * 0.9f};
  p.OutlinedCircle(head, s * 0.16f, c, kLine);
  for (float ex : {-1.0f, 1.0f}) {
    Vec2 e = head + Vec2{ex * s * 0.06f, s * 0.02f};
    p.Line(e + Vec2{-0.03f, -0.03f}, e + Vec2{0.03f, 0.03f}, 0.025f, kInk);
    p.Line(e + Vec2{-0.03f, 0.03f}, e + Vec2{0.03f, -0.03f}, 0.025f, kInk);
  }
  for (int k = 0; k < 3; ++k) {
    float ang = t * 5 + float(k) * 2.1f;
    p.Star(head + Vec2{std::cos(ang) * s * 0.24f, s * 0.2f + std::sin(ang) * s * 0.06f}, 0.06f, 0.025f, 5,
           Palette::Gold());
  }
  p.Pop();
}

void Stars(Painter& p, const ArtParams& a) {
  float t = a.clipTime;
  float s = std::fabs(a.size.x);
  p.Push();
  p.SetOpacity(std::max(0.05f, 1 - Clamp01((t - 0.5f) / 0.6f)));
  for (int i = 0; i < 10; ++i) {
    float ang = 2 * kPi * float(i) / 10 + 0.3f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    float r = s * EaseOutCubic(Clamp01(t / 0.7f)) * Range(i, 5, 0.6f, 1.0f);
    float size = 0.12f * (1 + 0.3f * std::sin(t * 12 + float(i)));
    p.OutlinedStar(d * r, size, size * 0.45f, 5, i % 2 ? Palette::Gold() : Palette::White(), kLine * 0.7f, kInk, t * 4);
  }
  p.Pop();
}

void Saw(Painter& p, const ArtParams& a) {
  float r = std::fabs(a.size.x) * 0.5f;
  if (OffView(p, {r + 0.2f, r + 0.2f})) return;
  const int teeth = std::max(10, int(r * 22));
  std::vector<Vec2> rim;
  for (int i = 0; i < teeth; ++i) {
    float a0 = 2 * kPi * float(i) / float(teeth), a1 = 2 * kPi * (float(i) + 0.6f) / float(teeth);
    rim.push_back(Vec2{std::cos(a0), std::sin(a0)} * (r * 0.86f));
    rim.push_back(Vec2{std::cos(a1), std::sin(a1)} * r);
  }
  p.CircleShadow({0, 0}, r, p.ScreenDir({0.06f, -0.08f}), 0.1f);
  p.OutlinedPolygon(rim, Color::Rgb(0xD7DEE8), kLine);
  p.Circle({0, 0}, r * 0.72f, Color::Rgb(0xB3BDCB));
  for (int i = 0; i < 3; ++i) {
    float ang = 2 * kPi * float(i) / 3;
    p.Pie({0, 0}, r * 0.62f, ang, ang + 0.5f, Palette::White().WithAlpha(90));
  }
  p.OutlinedCircle({0, 0}, r * 0.22f, Palette::GreyDark(), kLine);
  p.Circle({0, 0}, r * 0.08f, kInk);
}

// A speed-up pad lying on a surface (its +y is away from the surface): chevrons racing right.
void Pad(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (OffView(p, s + Vec2{0.2f, 0.2f})) return;
  p.OutlinedRoundedRect({0, -s.y * 0.2f}, {s.x, s.y * 0.6f}, s.y * 0.2f, Color::Rgb(0x3B3F52), kLine);
  float glow = 0.5f + 0.5f * std::sin(a.time * 8);
  p.RoundedRect({0, -s.y * 0.2f}, {s.x - 0.1f, s.y * 0.35f}, s.y * 0.12f,
                Color::Rgb(0xFFE45C, uint8_t(140 + 100 * glow)));
  for (int k = 0; k < 3; ++k) {
    float u = std::fmod(float(k) / 3 + a.time * 1.6f, 1.0f);
    float x = -s.x * 0.4f + s.x * 0.8f * u;
    std::vector<Vec2> chev = {{x - 0.12f, s.y * 0.35f}, {x + 0.06f, -s.y * 0.2f}, {x - 0.12f, -s.y * 0.75f}};
    p.Push();
    p.SetOpacity(std::sin(u * kPi));
    coarse::Stroke(p, chev, 0.1f, Palette::Orange());
    p.Pop();
  }
}

// The finish: a chequered band across the corridor with a flag at each end.
void FinishLine(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  // The flags wave out to the right of the band and past its ends.
  if (OffView(p, {s.x * 0.5f + 0.8f, s.y * 0.5f + 0.7f})) return;
  int rows = std::max(4, int(s.y / 0.3f));
  float cell = s.y / float(rows);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < 2; ++i) {
      Vec2 c{-s.x * 0.25f + s.x * 0.5f * float(i), -s.y * 0.5f + cell * (float(j) + 0.5f)};
      p.Rect(c, {s.x * 0.5f, cell}, (i + j) % 2 ? Color::Rgb(0x26213A, 220) : Color::Rgb(0xFFFFFF, 220));
    }
  p.Polyline(std::vector<Vec2>{{-s.x * 0.5f, -s.y * 0.5f}, {-s.x * 0.5f, s.y * 0.5f}}, kLine, kInk);
  p.Polyline(std::vector<Vec2>{{s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, s.y * 0.5f}}, kLine, kInk);
  for (float end : {-1.0f, 1.0f}) {
    float wave = std::sin(a.time * 6 + end);
    Vec2 base{0, end * s.y * 0.5f};
    std::vector<Vec2> flag;
    for (int k = 0; k <= 4; ++k) {
      float u = float(k) / 4;
      flag.push_back(base + Vec2{u * 0.7f, -end * (0.1f + std::sin(u * 4 + a.time * 7) * 0.05f)});
    }
    for (int k = 4; k >= 0; --k) {
      float u = float(k) / 4;
      flag.push_back(base + Vec2{u * 0.7f, -end * (0.5f + std::sin(u * 4 + a.time * 7) * 0.05f + wave * 0.02f)});
    }
    p.OutlinedPolygon(flag, Palette::Gold(), kLine);
  }
}

// The start gate: a striped bar across the corridor with three lamps.
void StartGate(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  if (OffView(p, s * 0.5f + Vec2{0.2f, 0.2f})) return;
  p.OutlinedRoundedRect({0, 0}, s, s.x * 0.4f, Palette::White(), kLine);
  for (float y = -s.y * 0.5f + 0.2f; y < s.y * 0.5f - 0.2f; y += 0.5f)
    p.Rect({0, y}, {s.x - 0.04f, 0.22f}, Color::Rgb(0xE8505B));
  for (int i = 0; i < 3; ++i) {
    bool lit = std::fmod(a.time * 2, 3.0f) >= float(i);
    p.OutlinedCircle({0, s.y * 0.25f - float(i) * 0.45f}, s.x * 0.42f,
                     lit ? Color::Rgb(0xFF5A5A) : Color::Rgb(0x6B2430), kLine);
  }
}

// The outline of hill band `band` (0 the back one) in a tile of size `s`: its ridge between the
// tile's two bottom corners.
std::vector<Vec2> HillBand(const ArtParams& a, Vec2 s, int band) {
  const int n = 12;
  float base = -s.y * 0.5f + s.y * (band == 0 ? 0.2f : 0.12f);
  std::vector<Vec2> ridge{{-s.x * 0.5f - 0.05f, -s.y * 0.5f}};
  for (int i = 0; i <= n; ++i) {
    // Heights repeat every tile, so tiles join seamlessly.
    float u = float(i) / n;
    int key = i % n;
    float hgt = Range(key, band * 17 + a.variant * 5, 0.18f, 0.42f) * s.y;
    float x = -s.x * 0.5f + s.x * u;
    switch (a.variant % 4) {
      case 1:  // mesas: flat tops
        ridge.push_back({x - s.x / n * 0.3f, base + hgt});
        ridge.push_back({x + s.x / n * 0.3f, base + hgt});
        break;
      case 2:  // peaks
        ridge.push_back({x, base + hgt * (key % 2 ? 1.25f : 0.6f)});
        break;
      case 3:  // a skyline
        ridge.push_back({x - s.x / n * 0.5f, base + hgt});
        ridge.push_back({x + s.x / n * 0.45f, base + hgt});
        ridge.push_back({x + s.x / n * 0.45f, base + hgt * 0.55f});
        break;
      default:
        ridge.push_back({x, base + s.y * (0.26f + 0.08f * std::sin(u * 2 * kPi * 2 + float(band)) +
                                          0.05f * std::sin(u * 2 * kPi * 3 + 1.3f))});
        break;
    }
  }
  // Both ends reach a little past the tile at their own height, so neighbours overlap seamlessly.
  std::vector<Vec2> clipped{ridge.front()};
  for (size_t i = 1; i < ridge.size(); ++i)
    clipped.push_back({std::clamp(ridge[i].x, -s.x * 0.5f, s.x * 0.5f), ridge[i].y});
  clipped.insert(clipped.begin() + 1, Vec2{-s.x * 0.5f - 0.05f, clipped[1].y});
  clipped.push_back({s.x * 0.5f + 0.05f, clipped.back().y});
  clipped.push_back({s.x * 0.5f + 0.05f, -s.y * 0.5f});
  return clipped;
}

// Two bands of hills (or mesas, or peaks, or a skyline) in a tile of size `s`.
void HillBands(Painter& p, const ArtParams& a, Vec2 s) {
  const Theme& th = ThemeOf(a.variant);
  // The back band stops a few pixels below the front band's lowest dip, which covers the rest: the
  // layer slides every frame, so all its area is filled again each frame.
  std::vector<Vec2> back = HillBand(a, s, 0);
  const std::vector<Vec2> front = HillBand(a, s, 1);
  float dip = s.y * 0.5f;
  for (size_t i = 1; i + 1 < front.size(); ++i) dip = std::min(dip, front[i].y);
  for (size_t i = 1; i + 1 < back.size(); ++i) dip = std::min(dip, back[i].y);
  const float cut = std::max(dip - 3.0f / std::max(p.PixelsPerUnit(), 1e-3f), -s.y * 0.5f);
  back.front().y = back.back().y = cut;
  p.Polygon(back, th.farShade);
  p.Polygon(front, th.far);
  if (a.variant % 4 == 3) {
    // Lit windows and stars at night: a few pixels across, with the points that shows, and only
    // those in the view (a tile reaches past it).
    for (int i = 0; i < 26; ++i) {
      Vec2 c{Range(i, 41, -0.5f, 0.5f) * s.x, Range(i, 43, 0.05f, 0.48f) * s.y};
      float r = Range(i, 47, 0.02f, 0.05f);
      if (OffView(p, {r, r}, c)) continue;
      coarse::Ellipse(p, c, {r, r}, Palette::White().WithAlpha(uint8_t(110 + 90 * Hash(i, 49))));
    }
    for (int i = 0; i < 18; ++i) {
      Vec2 c{Range(i, 51, -0.48f, 0.48f) * s.x, -s.y * 0.5f + Range(i, 53, 0.06f, 0.22f) * s.y};
      if (OffView(p, {0.06f, 0.08f}, c)) continue;
      p.Rect(c, {0.12f, 0.16f}, Color::Rgb(0xFFD76A, 200));
    }
  }
}

// The far layer: the sky and its hills.
void Hills(Painter& p, const ArtParams& a) {
  const Theme& th = ThemeOf(a.variant);
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  // The sky stops a few pixels below the back band's lowest dip: the hills cover the rest of it.
  const std::vector<Vec2> back = HillBand(a, s, 0);
  float dip = s.y * 0.5f;
  for (size_t i = 1; i + 1 < back.size(); ++i) dip = std::min(dip, back[i].y);
  const float bottom = -s.y * 0.5f, cut = std::max(dip - 3.0f / std::max(p.PixelsPerUnit(), 1e-3f), bottom);
  const float top = s.y * 0.5f;
  p.GradientRect({0, (top + cut) * 0.5f}, {s.x + 0.1f, top - cut}, th.skyTop,
                 Color::Lerp(th.skyBottom, th.skyTop, (cut - bottom) / s.y));
  HillBands(p, a, s);
}

// The near layer: clouds drifting (embers at night), spaced per tile.
void Clouds(Painter& p, const ArtParams& a) {
  const Theme& th = ThemeOf(a.variant);
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  for (int i = 0; i < 3; ++i) {
    Vec2 c{Range(i, 61 + a.variant, -0.42f, 0.42f) * s.x, Range(i, 63, -0.05f, 0.38f) * s.y};
    float w = Range(i, 67, 0.9f, 1.8f);
    Color col = th.cloud.WithAlpha(a.variant % 4 == 3 ? 80 : 210);
    // A tile reaches past the view: only the clouds in it are drawn.
    if (OffView(p, {w, w * 0.48f}, c + Vec2{0, w * 0.16f})) continue;
    // The layer slides every frame: its puffs get the points their size shows, and each cloud is
    // a layer of its own, so a window copies the clouds' own boxes, not one box round them all.
    coarse::Ellipse(p, c, {w, w * 0.32f}, col);
    coarse::Ellipse(p, c + Vec2{-w * 0.3f, w * 0.18f}, {w * 0.32f, w * 0.32f}, col);
    coarse::Ellipse(p, c + Vec2{w * 0.2f, w * 0.24f}, {w * 0.4f, w * 0.4f}, col);
    p.EndLayer();
  }
}

// The menu card's window (pixels, y up): a runner on the floor, one on the ceiling, a saw ahead.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  const Theme& th = ThemeOf(0);
  // The same pieces as the game, scaled from world units (a corridor of 4.8) to the window.
  float u = w.y / 9.0f;
  p.GradientRoundedRect({0, 0}, w, 16, th.skyTop, th.skyBottom);
  p.Push(Affine2::Scale(u));
  Vec2 half{w.x / u * 0.5f, 4.5f};
  ArtParams sky;
  HillBands(p, sky, {half.x * 2 - 0.3f, 9});
  float scroll = std::fmod(t * 3, 4.0f);
  ArtParams cl;
  cl.size = {half.x * 2, 9};
  p.Push(Affine2::Translate({-std::fmod(t * 0.8f, 1.0f), 0}));
  Clouds(p, cl);
  p.Pop();
  // Floor and ceiling stop short of the window's rounded corners.
  float lo = -half.x + 0.2f, hi = half.x - 0.2f;
  DrawPiece(p, th, 0, {0, -2.4f - 0.95f}, {hi - lo, 1.9f}, 1, t, lo, hi);
  DrawPiece(p, th, 1, {0, 2.4f + 0.95f}, {hi - lo, 1.9f}, 2, t, lo, hi);
  float sx = half.x * 0.7f - scroll * 1.5f;
  p.Push(Affine2::Translate({sx, -2.4f + 0.55f}) * Affine2::Rotate(-t * 6));
  ArtParams saw;
  saw.size = {1.1f, 1.1f};
  Saw(p, saw);
  p.Pop();
  DrawRunner(p, {-half.x * 0.35f, -2.4f}, 1.2f, SeatColors::Red(), 1, t);
  p.Push(Affine2::Translate({half.x * 0.05f, 2.4f}) * Affine2::Scale(1, -1));
  DrawRunner(p, {0, 0}, 1.2f, SeatColors::Blue(), 1, t + 0.3f);
  p.Pop();
  // A third runner mid-flip, with a gold arc of its path.
  float f = std::fmod(t * 0.7f, 1.0f);
  std::vector<Vec2> arc;
  for (int k = 0; k <= 10; ++k) {
    float v = float(k) / 10;
    arc.push_back({-half.x * 0.75f + v * 2.2f, -2.2f + 4.4f * v * v});
  }
  p.Polyline(arc, 0.16f, Palette::Gold().WithAlpha(170), false, true);
  Vec2 at{-half.x * 0.75f + f * 2.2f, -2.2f + 4.4f * f * f};
  p.Push(Affine2::Translate(at) * Affine2::Scale(1, f > 0.5f ? -1.0f : 1.0f));
  DrawRunner(p, {0, -0.6f}, 1.2f, SeatColors::Green(), 2, t);
  p.Pop();
  p.Pop();
}

void Map(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  const RunLayout* layout = MapLayout(std::max(1, int(std::lround(a.value))));
  if (!layout) {
    p.GradientRect({0, 0}, w, ThemeOf(0).skyTop, ThemeOf(0).skyBottom);
    return;
  }
  DrawCourseMiniature(p, *layout, w, a.time);
}

}  // namespace

void DrawCourseMiniature(Painter& p, const RunLayout& L, Vec2 w, float time) {
  const Theme& th = ThemeOf(L.Theme);
  p.GradientRect({0, 0}, w, th.skyTop, th.skyBottom);
  // The course folded into three rows, read left to right and top to bottom like a page, so its
  // pieces keep a readable shape.
  const int rows = 3;
  const float len = std::max(L.Length(), 1.0f), rowLen = len / float(rows);
  const float rowH = w.y / float(rows), band = rowH * 0.2f;
  const float sx = (w.x - 4) / rowLen, sy = (rowH - 2 * band) / std::max(L.CeilingY - L.FloorY, 0.1f);
  for (int r = 0; r < rows; ++r) {
    const float x0 = float(r) * rowLen, x1 = x0 + rowLen;
    const float top = w.y * 0.5f - rowH * float(r), bottom = top - rowH;
    const float floorY = bottom + band, ceilY = top - band;
    auto X = [&](float x) { return -w.x * 0.5f + 2 + (std::clamp(x, x0, x1) - x0) * sx; };
    auto Y = [&](float y) { return floorY + (y - L.FloorY) * sy; };
    p.Rect({0, (floorY + ceilY) * 0.5f}, {w.x, ceilY - floorY}, th.skyBottom.WithAlpha(60));
    auto span = [&](const Vec2& s, bool ceiling) {
      if (s.y < x0 || s.x > x1) return;
      float a = X(s.x), b = X(s.y);
      float y0 = ceiling ? ceilY : bottom + 1, y1 = ceiling ? top - 1 : floorY;
      p.Rect({(a + b) * 0.5f, (y0 + y1) * 0.5f}, {b - a, y1 - y0}, th.soil);
      p.Rect({(a + b) * 0.5f, ceiling ? ceilY + 1 : floorY - 1}, {b - a, 2}, th.surface);
    };
    for (const Vec2& s : L.Floor) span(s, false);
    for (const Vec2& s : L.Ceiling) span(s, true);
    auto pieces = [&](const std::vector<Vec3>& list, Color c) {
      for (const Vec3& piece : list) {
        Vec2 centre, size;
        L.PieceBox(piece, &centre, &size);
        float a = centre.x - size.x * 0.5f, b = centre.x + size.x * 0.5f;
        if (b < x0 || a > x1) continue;
        float ya = std::max(Y(centre.y - size.y * 0.5f), floorY - 1), yb = std::min(Y(centre.y + size.y * 0.5f), ceilY + 1);
        p.Rect({(X(a) + X(b)) * 0.5f, (ya + yb) * 0.5f}, {std::max(X(b) - X(a), 2.0f), yb - ya}, c);
      }
    };
    pieces(L.Walls, th.soilDark);
    pieces(L.Bumps, th.surface.Darker(0.15f));
    pieces(L.Spikes, Color::Rgb(0xE8505B));
    pieces(L.Zappers, Color::Rgb(0x6FF2FF));
    if (r == rows - 1) p.Rect({X(len - 12), (floorY + ceilY) * 0.5f}, {3, ceilY - floorY}, Palette::White());
  }
  // A runner dot travelling the course row by row.
  float u = std::fmod(time * 0.1f, 1.0f) * len;
  int r = std::min(rows - 1, int(u / rowLen));
  float top = w.y * 0.5f - rowH * float(r);
  p.OutlinedCircle({-w.x * 0.5f + 2 + (u - float(r) * rowLen) * sx, top - rowH + band + 4}, 3.5f, SeatColors::Red(), 1.5f,
                   kInk);
}

void RegisterRunArt(Module& m) {
  m.Art("Runner", Runner);
  m.Art("Afterimage", Afterimage);
  m.Art("Dust", Dust);
  m.Art("Burst", Burst);
  m.Art("Stars", Stars);
  m.Art("Saw", Saw);
  m.Art("Pad", Pad);
  m.Art("FinishLine", FinishLine);
  m.Art("StartGate", StartGate);
  m.Art("Hills", Hills);
  m.Art("Clouds", Clouds);
  m.Art("Card", Card);
  m.Art("Map", Map);
}

}  // namespace pg::runart
