#pragma once
// The query the nearest-object sensors share. Private to the folder.

#include "LayerMask.h"

#include <algorithm>
#include <vector>

namespace pg::sensors {

// Colliders on `mask` overlapping the circle, ordered by `order` (ties keep the query's order).
template <class Order>
std::vector<eng::Collider2D*> Nearest(eng::Vec2 centre, float radius, LayerMask mask, const Order& order) {
  std::vector<eng::Collider2D*> found = eng::Physics2D::OverlapCircleAll(centre, radius, mask.value);
  std::stable_sort(found.begin(), found.end(), order);
  return found;
}

}  // namespace pg::sensors
