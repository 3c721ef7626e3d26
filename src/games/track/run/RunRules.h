#pragma once
// The run's rules as plain functions: the gravity of a flip and the tournament's points.

#include "framework/framework.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

// Gravity factor of a runner on the floor and on the ceiling.
constexpr float kRunGravity = 2;

struct FlipResult {
  int numCount;        // 0 = floor, 1 = ceiling
  float gravityScale;  // the body's new factor
  bool toCeiling;      // the sound: up or back down
};
// What a flip does from `numCount` (0 normal gravity, 1 flipped).
FlipResult Flip(int numCount);

// A tournament run's points: removed runners get 0, 1, 2 and 3 in the order they went out, finishers
// 3, 2, 1 and 0 in the order they came home. A seat already holding the winner's 3 keeps them, and a
// name that is no seat's gives nothing.
std::vector<PointsWrite> RunPoints(const std::vector<std::string>& finished, const std::vector<std::string>& removed,
                                   const std::array<bool, kSeats>& winner);

}  // namespace pg
