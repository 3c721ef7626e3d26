#pragma once
// The race's scoring and steering rules as plain functions.

#include "engine/engine.h"
#include "framework/framework.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

constexpr int kRaceLaps = 3;

// The finishing order of an elimination race: the winner, then the cars in reverse order of
// elimination (the last one blown up came second).
std::vector<std::string> EliminationOrder(const std::string& winner, const std::vector<std::string>& eliminated);

// Angle in degrees of the direction from `from` to `to` (0 = +x, counter-clockwise).
float Bearing(eng::Vec2 from, eng::Vec2 to);

// Index `steps` places back round a closed loop of `count` waypoints (always in [0, count)).
int WrapBack(int index, int steps, int count);

}  // namespace pg
