#pragma once
// The shape of a closed track: a smooth centre line through the waypoints, its two edges, and the
// wall chains along the edges with the parts that lie on the road elsewhere (a crossing) cut out.

#include "engine/engine.h"

#include <vector>

namespace pg {

class TrackGeometry {
 public:
  struct Chain {
    std::vector<eng::Vec2> points;
    std::vector<eng::Vec2> outward;  // unit normal per point, away from the road
    bool loop = false;
  };

  // A centre line through every control point (closed, at least 3 points), sampled about every
  // `step` units; `width` is wall to wall.
  TrackGeometry(const std::vector<eng::Vec2>& controlPoints, float width, float step = 0.15f);
  // Most centre points a road is sampled into (a real track takes a few hundred).
  static constexpr int kMaxSamples = 4000;

  bool valid() const { return centre_.size() >= 3; }
  float width() const { return width_; }
  float length() const { return length_; }
  const std::vector<eng::Vec2>& centre() const { return centre_; }
  // Unit normals to the left of the driving direction, one per centre point.
  const std::vector<eng::Vec2>& left() const { return left_; }

  // Distance from p to the centre line.
  float DistanceToCentre(eng::Vec2 p) const;
  // Index of the centre point nearest p.
  size_t NearestIndex(eng::Vec2 p) const;
  // The unit driving direction at the centre point nearest p.
  eng::Vec2 TangentAt(eng::Vec2 p) const {
    eng::Vec2 l = left_[NearestIndex(p)];
    return {l.y, -l.x};
  }
  // The points at `offset` from the centre line (positive = left), in driving order.
  std::vector<eng::Vec2> Offset(float offset) const;
  // Runs of the edges at `offset` either side that stay off the rest of the road. Chains are
  // ordered so the road lies on their right (the face one-sided edges collide on).
  std::vector<Chain> EdgeRuns(float offset) const;
  // The same polyline with points dropped wherever it stays within `tolerance` of the original
  // (straights keep their ends only). Loops stay loops.
  static std::vector<eng::Vec2> Simplify(const std::vector<eng::Vec2>& points, bool loop, float tolerance);
  // Signed curvature at each centre point (1 / radius, positive turning left).
  const std::vector<float>& curvature() const { return curvature_; }

 private:
  std::vector<eng::Vec2> centre_, left_;
  std::vector<float> curvature_;
  float width_ = 0, length_ = 0;
};

}  // namespace pg
