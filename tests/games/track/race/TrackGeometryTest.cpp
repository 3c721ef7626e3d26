// The track shape: walls follow the edges, face the road, and open where the road crosses itself.
#include "games/track/race/TrackGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using eng::Vec2;
using pg::TrackGeometry;

// The angles start at a0 and stop one step short of a0 + span. A full turn therefore yields a loop
// whose first point is not repeated, and a half turn with n = 200 ends at 199/200 of the half
// circle.
std::vector<Vec2> Circle(Vec2 c, float r, int n, float a0, float span) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    float a = a0 + span * float(i) / float(n);
    out.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  return out;
}

// Two lobes joined through the middle, driven as one loop: the road crosses itself at the origin.
std::vector<Vec2> FigureOfEight() {
  const float pi = eng::kPi;
  std::vector<Vec2> pts;
  // Stopping 1e-3 early keeps rounding in the summed float t from adding a 41st point on top of
  // the first. The curve meets the origin at t = 0 and again at t = pi.
  for (float t = 0; t < 2 * pi - 1e-3f; t += 2 * pi / 40)
    pts.push_back({5 * std::sin(t), 3 * std::sin(t) * std::cos(t)});
  return pts;
}

// Checks each stored segment at its midpoint m. With d the direction of travel, right is d turned
// clockwise, so d = (1, 0) gives (0, -1), and a step of 0.2 that way must land on the road. The
// 0.06 of slack allows for a chord cutting slightly inside the curved edge. The closing segment of
// a loop, from last point to first, is not visited.
void ExpectWallsFaceTheRoad(const TrackGeometry& g) {
  float hw = g.width() * 0.5f;
  for (const auto& chain : g.EdgeRuns(hw)) {
    size_t n = chain.points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      Vec2 a = chain.points[i], b = chain.points[i + 1];
      Vec2 d = (b - a).Normalized(), right{d.y, -d.x}, m = (a + b) * 0.5f;
      EXPECT_LT(g.DistanceToCentre(m + right * 0.2f), hw) << "the road must lie on the colliding side";
      EXPECT_GE(g.DistanceToCentre(m), hw - 0.06f) << "a wall point lies on the road";
    }
  }
}

TEST(TrackGeometry, AnOvalHasTwoClosedWallsFacingTheRoad) {
  TrackGeometry g(Circle({0, 0}, 4, 24, 0, 2 * eng::kPi), 1.8f);
  ASSERT_TRUE(g.valid());
  // The tolerance covers the polygon as well as the circle: 24 straight chords at radius 4 add up
  // to about 25.06, against 25.13 for the circle.
  EXPECT_NEAR(g.length(), 2 * eng::kPi * 4, 0.1f);
  EXPECT_NEAR(g.DistanceToCentre({0, 4.5f}), 0.5f, 0.02f);
  auto walls = g.EdgeRuns(0.9f);
  ASSERT_EQ(walls.size(), 2u);
  for (const auto& w : walls) EXPECT_TRUE(w.loop);
  ExpectWallsFaceTheRoad(g);
}

TEST(TrackGeometry, ACrossingCutsBothWallsOpen) {
  TrackGeometry g(FigureOfEight(), 1.6f);
  ASSERT_TRUE(g.valid());
  auto walls = g.EdgeRuns(0.8f);
  // Each edge is cut twice at the crossing, so both sides fall into open runs.
  EXPECT_GE(walls.size(), 4u);
  for (const auto& w : walls) {
    EXPECT_FALSE(w.loop);
    for (Vec2 p : w.points) EXPECT_GT(p.Length(), 0.7f) << "no wall runs through the middle";
  }
  ExpectWallsFaceTheRoad(g);
}

TEST(TrackGeometry, SimplifyKeepsCornersAndDropsStraightRuns) {
  // Each side starts on its corner and stops one unit before the next, so the 40 points hold every
  // corner once and no duplicates.
  std::vector<Vec2> square;
  for (int i = 0; i < 10; ++i) square.push_back({float(i), 0});
  for (int i = 0; i < 10; ++i) square.push_back({10, float(i)});
  for (int i = 0; i < 10; ++i) square.push_back({10 - float(i), 10});
  for (int i = 0; i < 10; ++i) square.push_back({0, 10 - float(i)});
  auto loop = TrackGeometry::Simplify(square, true, 0.01f);
  EXPECT_EQ(loop, (std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  auto arc = Circle({0, 0}, 3, 200, 0, eng::kPi);
  auto fewer = TrackGeometry::Simplify(arc, false, 0.004f);
  EXPECT_LT(fewer.size(), arc.size() / 2);
  EXPECT_EQ(fewer.front(), arc.front());
  EXPECT_EQ(fewer.back(), arc.back());
  // Every dropped point stays within the tolerance of the simplified run.
  for (Vec2 p : arc) {
    // Finds the distance from p to the nearest segment of the simplified run. Clamping t to 0..1
    // keeps the nearest point on the segment itself, not on the line beyond its ends.
    float best = 1e9f;
    for (size_t i = 0; i + 1 < fewer.size(); ++i) {
      Vec2 a = fewer[i], ab = fewer[i + 1] - a;
      float t = std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.0f, 1.0f);
      best = std::min(best, Vec2::Distance(p, a + ab * t));
    }
    EXPECT_LE(best, 0.0041f);
  }
}

TEST(TrackGeometry, TooFewPointsGiveNoTrack) {
  TrackGeometry g({{0, 0}, {1, 0}}, 1.8f);
  EXPECT_FALSE(g.valid());
  EXPECT_TRUE(g.EdgeRuns(0.9f).empty());
}

}  // namespace
