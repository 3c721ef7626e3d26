/*
 * Maps seats to teams and works out their halves, mallet zones and the winner, using nothing but
 * the arguments.
 */
#include "HockeyRules.h"

namespace pg {

namespace {
constexpr float kShareOverlap = 0.45f;  // teammates' zones reach this far past the middle
}

Team HockeyTeamOf(int seat) { return seat == 0 || seat == 3 ? Team::Red : Team::Blue; }

std::array<int, 2> HockeyTeamSizes(const std::array<bool, kSeats>& active) {
  std::array<int, 2> n{};
  for (int s = 0; s < kSeats; ++s)
    if (active[size_t(s)]) ++n[size_t(HockeyTeamOf(s))];
  return n;
}

HockeyZone HockeyHalf(const HockeyTable& t, Team team) {
  if (team == Team::Red) return {0, -t.halfLength, -t.halfWidth, t.halfWidth};
  return {t.halfLength, 0, -t.halfWidth, t.halfWidth};
}

HockeyZone HockeyMalletZone(const HockeyTable& t, int seat, bool sharesHalf) {
  const float r = t.malletRadius;
  HockeyZone z = HockeyHalf(t, HockeyTeamOf(seat));
  z.Up -= r;
  z.Down += r;
  z.Left += r;
  z.Right -= r;
  if (sharesHalf) {
    // Moves just the inner edge. With the default table, seat 0 spans x from -2.9 to 0.45 and seat
    // 3 from -0.45 to 2.9, so a puck in the middle is within reach of both.
    const bool left = seat == 0 || seat == 2;
    (left ? z.Right : z.Left) = left ? kShareOverlap : -kShareOverlap;
  }
  return z;
}

std::optional<Team> HockeyWinner(int redGoals, int blueGoals, int goalsToWin) {
  if (redGoals >= goalsToWin) return Team::Red;
  if (blueGoals >= goalsToWin) return Team::Blue;
  return std::nullopt;
}

}  // namespace pg
