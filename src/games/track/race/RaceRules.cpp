/*
 * Stateless helpers that rank an elimination race and do waypoint arithmetic.
 */
#include "RaceRules.h"

#include <algorithm>
#include <cmath>

namespace pg {

std::vector<std::string> EliminationOrder(const std::string& winner, const std::vector<std::string>& eliminated) {
  std::vector<std::string> order{winner};
  // A winner also listed as eliminated keeps only first place.
  for (auto it = eliminated.rbegin(); it != eliminated.rend(); ++it)
    if (*it != winner) order.push_back(*it);
  return order;
}

float Bearing(eng::Vec2 from, eng::Vec2 to) {
  eng::Vec2 d = to - from;
  return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

int WrapBack(int index, int steps, int count) {
  if (count <= 0) return 0;
  // The remainder can be negative: index 1, steps 3, count 5 gives -2, lifted to 3.
  int r = (index - steps) % count;
  return r < 0 ? r + count : r;
}

}  // namespace pg
