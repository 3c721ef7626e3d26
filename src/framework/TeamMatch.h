#pragma once
// A match of team Red (the Red seat, and Yellow with four players) against team Blue (the Blue seat,
// and Green with three or more): soccer and the tank flag game. In a tournament it writes team
// points through the Red and Blue match points keys and hands over to the two-team scoreboard.

#include "MatchController.h"

namespace pg {

enum class Team { Red = 0, Blue = 1 };

class TeamMatch : public MatchController {
 public:
  // State.
  int RedGoals = 0, BlueGoals = 0;

  // A point for `team` (a goal, a capture).
  void AddGoal(Team team);
  // The team ahead, or none on equal goals.
  std::optional<Team> Leader() const;

  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    return MatchController::Fields(b).Extends("TeamMatch");
  }

 protected:
  bool EndsWithLastStanding() const override { return false; }
  std::string ScoreboardScene() const override { return "TournamentSceneVS"; }
  // The winning team's banners, and in a tournament 3 points to it and 0 to the other. Equal goals
  // show the draw banner and write 0 to both, so neither keeps the last match's points.
  void AwardPoints() override;
  // Seats whose banner shows when `team` wins: its first seat, and its second when that seat plays.
  virtual std::vector<int> BannerSeats(Team team) const;
};

}  // namespace pg
