#pragma once
// What a tank's driver makes of the field: where to head (a bonus box, the enemy flag, home with
// the flag, the carrier of the own flag, an enemy to hunt) and which enemy is in the line of fire.
// The bot tank and the autopilot hint of a person's tank both look through it; they differ in how
// they press the button.

#include "TankBase.h"

#include <optional>
#include <string>

namespace pg {

struct TankPlan {
  bool hunt = true;     // go after the nearest enemy when nothing better is to be had
  bool attack = true;   // flag maps: go for the enemy flag (false: keep near the own base)
  float boxRadius = 0;  // bonus boxes this near are worth the way (0: none are)
  float aimRange = 9;   // enemies this near and in the line of fire are shot at, units
};

struct TankSight {
  std::optional<eng::Vec2> goal;      // where the tank is heading
  std::optional<eng::Vec2> waypoint;  // the next point on the route there, in sight
  std::optional<eng::Vec2> aim;       // an enemy in the line of fire
  bool goalIsEnemy = false;
};

// What a driver's eye stops at: walls, crates, water and tanks; not shots, boxes, bases or the plane.
uint32_t TankSightMask();

// Looks round for `tank`, whose enemies carry `enemyTag`.
TankSight LookAround(const TankBase& tank, const std::string& enemyTag, const TankPlan& plan);

// Degrees the tank must turn to face `point`, the short way (positive counter-clockwise).
float HeadingError(const TankBase& tank, eng::Vec2 point);

// Degrees the tank still turns before it faces `point` going its current way round (0..360).
float TurnAhead(const TankBase& tank, eng::Vec2 point);

}  // namespace pg
