#pragma once
// A bot's zone: the four edges read from four marker objects under a holder (child 0 the top,
// 1 the bottom, 2 the left, 3 the right). The soccer bot and the paddle bot keep their targets in it.

#include "engine/engine.h"

#include <limits>

namespace pg {

struct PlayerBoundary {
  static constexpr float kOpen = std::numeric_limits<float>::infinity();
  float Up = kOpen, Down = -kOpen, Left = -kOpen, Right = kOpen;  // world units

  // The zone the holder's markers give: the y of children 0 and 1, the x of children 2 and 3. A
  // holder with fewer than four children leaves the zone open (with a warning naming it).
  static PlayerBoundary From(const eng::GameObject* holder);
  // `p` moved into the zone along each axis.
  eng::Vec2 Clamp(eng::Vec2 p) const;
};

}  // namespace pg
