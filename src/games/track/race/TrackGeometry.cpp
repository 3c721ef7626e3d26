#include "TrackGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pg {
using eng::Vec2;

namespace {

// Centripetal Catmull-Rom: no loops or cusps between close control points.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
  auto knot = [](Vec2 a, Vec2 b) { return std::max(std::sqrt(Vec2::Distance(a, b)), 1e-4f); };
  float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
  float t = t1 + (t2 - t1) * u;
  Vec2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
  Vec2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
  Vec2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
  Vec2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
  Vec2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
  return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float l2 = ab.SqrLength();
  float t = l2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

void DouglasPeucker(const std::vector<Vec2>& p, size_t a, size_t b, float tol, std::vector<bool>& keep) {
  if (b <= a + 1) return;
  float worst = -1;
  size_t at = a;
  for (size_t i = a + 1; i < b; ++i)
    if (float d = SegmentDistance(p[i], p[a], p[b]); d > worst) {
      worst = d;
      at = i;
    }
  if (worst <= tol) return;
  keep[at] = true;
  DouglasPeucker(p, a, at, tol, keep);
  DouglasPeucker(p, at, b, tol, keep);
}

}  // namespace

std::vector<Vec2> TrackGeometry::Simplify(const std::vector<Vec2>& p, bool loop, float tolerance) {
  if (p.size() < 3) return p;
  std::vector<bool> keep(p.size(), false);
  keep.front() = true;
  if (loop) {
    // Split the ring at the point farthest from the first, so both halves are open runs.
    size_t far = 0;
    for (size_t i = 1; i < p.size(); ++i)
      if ((p[i] - p[0]).SqrLength() > (p[far] - p[0]).SqrLength()) far = i;
    keep[far] = true;
    std::vector<Vec2> ring(p);
    ring.push_back(p[0]);
    std::vector<bool> k2(ring.size(), false);
    DouglasPeucker(ring, 0, far, tolerance, keep);
    DouglasPeucker(ring, far, ring.size() - 1, tolerance, k2);
    for (size_t i = far; i + 1 < ring.size(); ++i) keep[i] = keep[i] || k2[i];
  } else {
    keep.back() = true;
    DouglasPeucker(p, 0, p.size() - 1, tolerance, keep);
  }
  std::vector<Vec2> out;
  for (size_t i = 0; i < p.size(); ++i)
    if (keep[i]) out.push_back(p[i]);
  return out;
}

TrackGeometry::TrackGeometry(const std::vector<Vec2>& cp, float width, float step) : width_(width) {
  size_t n = cp.size();
  if (n < 3 || width <= 0 || step <= 0) return;
  // A waypoint far off the screen would make millions of samples, and the wall builder is
  // quadratic in them: past kMaxSamples the step grows instead.
  float total = 0;
  for (size_t i = 0; i < n; ++i) total += Vec2::Distance(cp[i], cp[(i + 1) % n]);
  step = std::max(step, total / float(kMaxSamples));
  for (size_t i = 0; i < n; ++i) {
    Vec2 p0 = cp[(i + n - 1) % n], p1 = cp[i], p2 = cp[(i + 1) % n], p3 = cp[(i + 2) % n];
    if (Vec2::Distance(p1, p2) < 1e-4f) continue;
    int samples = std::max(1, int(std::ceil(Vec2::Distance(p1, p2) / step)));
    for (int k = 0; k < samples; ++k) centre_.push_back(CatmullRom(p0, p1, p2, p3, float(k) / float(samples)));
  }
  size_t m = centre_.size();
  left_.resize(m);
  curvature_.resize(m);
  for (size_t i = 0; i < m; ++i) {
    Vec2 prev = centre_[(i + m - 1) % m], here = centre_[i], next = centre_[(i + 1) % m];
    Vec2 d = (next - prev).Normalized();
    left_[i] = {-d.y, d.x};
    length_ += Vec2::Distance(here, next);
    // Turning angle over the two half segments around the point.
    Vec2 d0 = (here - prev).Normalized(), d1 = (next - here).Normalized();
    float turn = std::atan2(d0.x * d1.y - d0.y * d1.x, Vec2::Dot(d0, d1));
    float span = 0.5f * (Vec2::Distance(prev, here) + Vec2::Distance(here, next));
    curvature_[i] = span > 0 ? turn / span : 0;
  }
}

float TrackGeometry::DistanceToCentre(Vec2 p) const {
  float best = std::numeric_limits<float>::max();
  size_t m = centre_.size();
  for (size_t i = 0; i < m; ++i) best = std::min(best, SegmentDistance(p, centre_[i], centre_[(i + 1) % m]));
  return best;
}

size_t TrackGeometry::NearestIndex(Vec2 p) const {
  size_t best = 0;
  float bestD = std::numeric_limits<float>::max();
  for (size_t i = 0; i < centre_.size(); ++i)
    if (float d = (centre_[i] - p).SqrLength(); d < bestD) {
      bestD = d;
      best = i;
    }
  return best;
}

std::vector<Vec2> TrackGeometry::Offset(float offset) const {
  std::vector<Vec2> out(centre_.size());
  for (size_t i = 0; i < centre_.size(); ++i) out[i] = centre_[i] + left_[i] * offset;
  return out;
}

std::vector<TrackGeometry::Chain> TrackGeometry::EdgeRuns(float offset) const {
  std::vector<Chain> chains;
  size_t m = centre_.size();
  if (m < 3) return chains;
  // A small tolerance: the sampled centre line sits a hair inside its own offset on curves.
  const float keepFrom = std::fabs(offset) - std::max(0.04f, std::fabs(offset) * 0.04f);
  for (float side : {1.0f, -1.0f}) {
    std::vector<Vec2> pts = Offset(offset * side);
    std::vector<bool> keep(m);
    for (size_t i = 0; i < m; ++i) keep[i] = DistanceToCentre(pts[i]) >= keepFrom;
    auto outward = [&](size_t i) { return left_[i] * side; };
    auto finish = [&](Chain& c) {
      // Physics chains refuse points closer than a few millimetres (a tight bend squeezes them).
      Chain d;
      d.loop = c.loop;
      for (size_t i = 0; i < c.points.size(); ++i)
        if (d.points.empty() || Vec2::Distance(d.points.back(), c.points[i]) > 0.02f) {
          d.points.push_back(c.points[i]);
          d.outward.push_back(c.outward[i]);
        }
      if (d.loop && d.points.size() > 1 && Vec2::Distance(d.points.back(), d.points.front()) <= 0.02f) {
        d.points.pop_back();
        d.outward.pop_back();
      }
      c = std::move(d);
      if (c.points.size() < (c.loop ? 3u : 2u)) return;
      // The road must lie on the chain's right: the left edge runs forward, the right edge backward.
      if (side < 0) {
        std::reverse(c.points.begin(), c.points.end());
        std::reverse(c.outward.begin(), c.outward.end());
      }
      chains.push_back(std::move(c));
    };
    auto first = std::find(keep.begin(), keep.end(), false);
    if (first == keep.end()) {
      Chain c;
      c.loop = true;
      for (size_t i = 0; i < m; ++i) {
        c.points.push_back(pts[i]);
        c.outward.push_back(outward(i));
      }
      finish(c);
      continue;
    }
    // Walk once round the ring starting at a cut point, so no run is split at index 0.
    size_t start = size_t(first - keep.begin());
    Chain run;
    for (size_t k = 1; k <= m; ++k) {
      size_t i = (start + k) % m;
      if (keep[i]) {
        run.points.push_back(pts[i]);
        run.outward.push_back(outward(i));
      } else {
        finish(run);
        run = Chain{};
      }
    }
    finish(run);
  }
  return chains;
}

}  // namespace pg
