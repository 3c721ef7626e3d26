/*
 * Stateless rules for cup points, lane order and ball bounces, called by the controller and the
 * balls.
 */
#include "BumperRules.h"

#include "games/arena/soccer/soccer.h"

namespace pg::bumper {
using namespace eng;

std::vector<PointsWrite> KnockOutPoints(int playerNumers, int needBot, const std::vector<std::string>& names) {
  std::vector<int> table;
  // A match filled up with bots scores as four seats, so two players with needBot 1 use 0, 1, 2.
  bool fourSeats = playerNumers == 1 || playerNumers == 4 || ((playerNumers == 2 || playerNumers == 3) && needBot == 1);
  int lookedUp = kSeats;  // seats whose names count
  if (fourSeats) {
    table = {0, 1, 2};
  } else if (playerNumers == 3) {
    table = {0, 1};
    lookedUp = 3;
  } else if (playerNumers == 2) {
    table = {0};
    lookedUp = 2;
  }
  std::vector<PointsWrite> out;
  for (size_t i = 0; i < table.size() && i < names.size(); ++i) {
    int seat = SeatOfName(names[i]);
    if (seat >= 0 && seat < lookedUp) out.push_back({seat, table[i]});
  }
  return out;
}

int LaneIndex(int seat) {
  static constexpr int kLane[kSeats] = {0, 1, 3, 2};
  return seat >= 0 && seat < kSeats ? kLane[seat] : -1;
}

Vec2 Rebound(Vec2 before, Vec2 n, bool car, float slow) {
  if (Vec2::Dot(before, n) >= 0) return before;
  // With slow at 5, (0, -4) meeting a car along normal (0, 1) becomes (0, -6) and leaves as (0,
  // 6).
  Vec2 v = car && before.Length() < slow ? before * 1.5f : before;
  return soccer::Reflect(v, n);
}

}  // namespace pg::bumper
