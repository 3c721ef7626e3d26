#pragma once
// Small rules of the street games as plain functions. Private to the folder.

#include "engine/engine.h"

#include <span>

namespace pg::street {

// The z angle, in degrees, that turns a walker's up axis towards `dir`.
float FacingDegrees(eng::Vec2 dir);

// A car seen by someone about to walk: where it is and how it moves.
struct Traffic {
  eng::Vec2 position;    // centre
  eng::Vec2 velocity;    // units/s
  eng::Vec2 axis{0, 1};  // unit, along its length
  float halfLength = 0;  // from its centre to its bumpers
};

// True when a walker at `at` stepping along `step` (units/s; zero to stand) comes within `clearance`
// of one of the cars (of the line between its bumpers) within the next `lookAhead` seconds, each car keeping its course.
bool WayBlocked(eng::Vec2 at, eng::Vec2 step, std::span<const Traffic> cars, float clearance, float lookAhead);

}  // namespace pg::street
