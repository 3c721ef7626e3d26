/*
 * Counts goals for two teams and, when the match is awarded, shows the winning side's banners or
 * the tie banner. Tournament points go to seats 0 and 1, which stand for the teams.
 */
#include "TeamMatch.h"

namespace pg {
using namespace eng;

void TeamMatch::AddGoal(Team team) { (team == Team::Red ? RedGoals : BlueGoals) += 1; }

std::optional<Team> TeamMatch::Leader() const {
  if (RedGoals == BlueGoals) return std::nullopt;
  return RedGoals > BlueGoals ? Team::Red : Team::Blue;
}

std::vector<int> TeamMatch::BannerSeats(Team team) const {
  const size_t players = ActivePlayers.size();
  if (team == Team::Red) return players >= 4 ? std::vector<int>{0, 3} : std::vector<int>{0};
  return players >= 3 ? std::vector<int>{1, 2} : std::vector<int>{1};
}

void TeamMatch::AwardPoints() {
  const bool cup = IsCups() == 1;
  std::optional<Team> won = Leader();
  if (!won) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
    if (cup) {
      WritePoints(0, 0);
      WritePoints(1, 0);
    }
    return;
  }
  for (int seat : BannerSeats(*won))
    if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
  if (!cup) return;
  // The Team values are 0 and 1, so subtracting from 1 gives the other side: Blue winning means
  // winner 1, loser 0.
  const int winner = int(*won), loser = 1 - winner;
  WritePoints(winner, 3);
  WritePoints(loser, 0);
  WinnerFlag[size_t(winner)] = true;
}

}  // namespace pg
