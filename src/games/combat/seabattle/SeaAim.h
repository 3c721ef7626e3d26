#pragma once
// The ballistics a cannon aims by: a ball leaves at a fixed speed and falls under gravity.

#include "engine/engine.h"

#include <optional>

namespace pg {

struct Shot {
  float angle = 0;  // launch direction, degrees counter-clockwise from +x
  float time = 0;   // seconds until the ball reaches the target
};

// The flatter of the two launch angles that carry a ball leaving `from` at `speed` (units per
// second) to `to` under a downward pull of `gravity` (units per second squared); none when the
// target is out of reach.
std::optional<Shot> LowShot(eng::Vec2 from, eng::Vec2 to, float speed, float gravity);

// The shot that meets a target at `target` moving at `velocity`: aimed where it will be when the
// ball arrives (a few refinements of the flight time).
std::optional<Shot> LeadShot(eng::Vec2 from, eng::Vec2 target, eng::Vec2 velocity, float speed, float gravity);

// Where a ball launched at `angle` from `from` is after `t` seconds.
eng::Vec2 BallAt(eng::Vec2 from, float angle, float speed, float gravity, float t);

}  // namespace pg
