#include "RunRules.h"

#include <algorithm>

namespace pg {

FlipResult Flip(int numCount) {
  if (numCount == 1) return {0, kRunGravity, false};
  return {1, -kRunGravity, true};
}

std::vector<std::string> RunFinishingOrder(const std::vector<std::string>& finished, const std::string& survivor,
                                           const std::vector<std::string>& removed) {
  std::vector<std::string> order;
  auto add = [&](const std::string& n) {
    if (!n.empty() && std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  };
  for (const std::string& n : finished) add(n);
  add(survivor);
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) add(*it);
  return order;
}

}  // namespace pg
