#pragma once
// The query the nearest-object sensors share. Private to the folder.

#include "LayerMask.h"

#include <algorithm>
#include <vector>

namespace pg::sensors {

// Colliders on `mask` overlapping the circle into `out`, ordered by `order` (ties keep the query's
// order). Each collider's distance is worked out once, not at every compare of the sort.
template <class Order>
void Nearest(eng::Vec2 centre, float radius, LayerMask mask, const Order& order, std::vector<eng::Collider2D*>& out) {
  static std::vector<std::pair<float, eng::Collider2D*>> keyed;
  eng::Physics2D::OverlapCircleAll(centre, radius, mask.value, out);
  keyed.clear();
  const auto origin = order.Origin();
  for (eng::Collider2D* c : out) keyed.push_back({order.Key(origin, c), c});
  auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
  // Few entries: an insertion sort, stable and without a buffer of its own.
  if (keyed.size() > 32)
    std::stable_sort(keyed.begin(), keyed.end(), nearer);
  else
    for (size_t i = 1; i < keyed.size(); ++i)
      for (size_t j = i; j > 0 && nearer(keyed[j], keyed[j - 1]); --j) std::swap(keyed[j], keyed[j - 1]);
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
}

// The first collider Nearest would list, or null.
template <class Order>
eng::Collider2D* NearestOne(eng::Vec2 centre, float radius, LayerMask mask, const Order& order) {
  static std::vector<eng::Collider2D*> found;
  eng::Physics2D::OverlapCircleAll(centre, radius, mask.value, found);
  eng::Collider2D* best = nullptr;
  float bestKey = 0;
  const auto origin = order.Origin();
  for (eng::Collider2D* c : found) {
    float k = order.Key(origin, c);
    if (!best || k < bestKey) {
      best = c;
      bestKey = k;
    }
  }
  return best;
}

}  // namespace pg::sensors
