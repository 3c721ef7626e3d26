#include "RaceRules.h"

#include <algorithm>
#include <cmath>

namespace pg {

std::vector<PointsWrite> FinishingPoints(int playerNumers, int needBot, const std::vector<std::string>& order,
                                         const std::array<bool, kSeats>& winner) {
  std::vector<int> table;
  if (playerNumers == 2 && needBot != 1)
    table = {3, 0};
  else if (playerNumers == 3 && needBot != 1)
    table = {3, 2, 0};
  else if (playerNumers == 1 || playerNumers == 4 || playerNumers == 2 || playerNumers == 3)
    table = {3, 2, 1, 0};
  std::vector<PointsWrite> out;
  for (size_t i = 0; i < std::min(order.size(), table.size()); ++i) {
    int seat = SeatOfName(order[i]);
    if (seat < 0 || winner[size_t(seat)]) continue;
    out.push_back({seat, table[i]});
  }
  return out;
}

std::vector<std::string> EliminationOrder(const std::string& winner, const std::vector<std::string>& eliminated) {
  std::vector<std::string> order{winner};
  for (auto it = eliminated.rbegin(); it != eliminated.rend(); ++it)
    if (*it != winner) order.push_back(*it);
  return order;
}

eng::Quat TurnTowards(const eng::Quat& from, float toDegrees, float t) {
  float a = from.ZDegrees();
  float d = std::remainder(toDegrees - a, 360.0f);
  return eng::Quat::AboutZ(a + d * std::clamp(t, 0.0f, 1.0f));
}

float Bearing(eng::Vec2 from, eng::Vec2 to) {
  eng::Vec2 d = to - from;
  return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

int WrapBack(int index, int steps, int count) {
  if (count <= 0) return 0;
  int r = (index - steps) % count;
  return r < 0 ? r + count : r;
}

}  // namespace pg
