#pragma once
// The run's rules as plain functions: the gravity of a flip and the tournament's finishing order.

#include "framework/framework.h"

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

// A tournament run's finishing order, best first: the runners that reached the line in the order
// they did, then the survivor that was left when the others were out (when it did not finish), then
// the removed runners, the last one removed first. Names appear once, at their best place.
std::vector<std::string> RunFinishingOrder(const std::vector<std::string>& finished, const std::string& survivor,
                                           const std::vector<std::string>& removed);

}  // namespace pg
