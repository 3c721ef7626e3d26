// Short effects: the splash into the water, ice breaking apart and falling confetti.
#include "ArtPieces.h"
#include "ArtRegistry.h"
#include "ArtUtil.h"

#include <cmath>
#include <vector>

namespace eng::art {
namespace {

// Every length is a fraction of |size.x|, with 1 standing in for a zero width. clipTime drives the
// whole splash over one second, layering hole, rings, crown and droplets in that order; from t = 1
// on it returns before Push and draws nothing.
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
    // Ring 1 starts 0.18 later, and the division stretches its remaining time so that both rings
    // finish at t = 1. At t = 0.59, ring 1 has rt = 0.41 / 0.82 = 0.5.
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
      // Alternating base radii give 11 spikes; n must stay even, or two points of the same kind
      // would meet where the outline closes. Range depends only on index and salt, so the ragged
      // shape holds still while grow scales it.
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
    // Each drop owns a 1/14 slice of the circle and shifts by at most 0.45 of a slice, so
    // neighbours keep their order. Separate salts keep angle, distance and size unrelated.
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
    // The shard is shrunk and spun about its own centre before being moved out, so it tumbles
    // along a straight path. The points and stroke widths below are in shard units and shrink with
    // it.
    p.Push(Affine2::Translate(std::cos(ang) * d, std::sin(ang) * d) * Affine2::Rotate(spin) * Affine2::Scale(sz));
    p.SetOpacity(fade);
    const Vec2 shard[3] = {{0, 1.1f}, {Range(i, 6, 0.55f, 0.9f), -0.6f}, {-Range(i, 7, 0.5f, 0.9f), -0.75f}};
    p.Polygon(shard, Palette::Ice());
    p.Polyline(shard, 0.22f, Palette::IceDeep().Darker(0.45f), true);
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

void Confetti(Painter& p, const ArtParams& a) {
  float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
  if (W <= 0 || H <= 0) return;
  const Color colors[7] = {SeatColors::Red(), SeatColors::Blue(), SeatColors::Green(), SeatColors::Yellow(),
                           Palette::Pink(),   Palette::Purple(),  Palette::Orange()};
  const float piece = 0.035f * std::min(W, H);
  // One piece per 25 piece-sized squares: 1920 by 1080 gives piece = 37.8 and 58 pieces. The loop
  // caps the number at 400, which matters for very long, thin boxes.
  const int count = std::max(16, int(W * H / (piece * piece * 25)));
  const float t = a.time;
  for (int i = 0; i < std::min(count, 400); ++i) {
    float speed = Range(i, 1, 0.18f, 0.32f) * H;
    // The cycle is one piece longer than the box at each end, so y runs from H/2 + piece down to
    // -H/2 - piece. The hash offset spreads the pieces over the cycle at time 0.
    float fall = std::fmod(t * speed + Hash(i, 2) * (H + 2 * piece), H + 2 * piece);
    float y = H * 0.5f + piece - fall;
    float x = Range(i, 3, -0.48f, 0.48f) * W + std::sin(t * Range(i, 4, 1.5f, 3.0f) + Hash(i, 5) * 6) * piece * 1.2f;
    // piece is at most 3.5% of either side, so each lower bound stays below its upper one, as
    // std::clamp requires.
    x = std::clamp(x, -W * 0.5f + piece, W * 0.5f - piece);
    y = std::clamp(y, -H * 0.5f + piece * 0.5f, H * 0.5f - piece * 0.5f);
    // Fading in at the top edge and out at the bottom keeps the wrap invisible.
    float edge =
        std::min(SmoothStep(-H * 0.5f, -H * 0.5f + piece * 2, y), 1 - SmoothStep(H * 0.5f - piece * 2, H * 0.5f, y));
    Color c = colors[i % 7].Faded(edge);
    // The sign of flip picks the side that shows and its magnitude the visible width; the floors
    // below keep an edge-on piece from vanishing.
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

// The painters sit in an unnamed namespace, so other files reach them only through these names.
void RegisterEffects(ArtRegistry& r) {
  r.Register("WaterSplash", WaterSplash);
  r.Register("IceShards", IceShards);
  r.Register("Confetti", Confetti);
}

}  // namespace eng::art
