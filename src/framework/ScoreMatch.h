#pragma once
// A timed match ranked by a score per seat (sea battle, color dash, box game, chicken crossing,
// bank robbery): when the clock runs out the top score wins and, in a tournament, every seat in
// play gets the points of its place.

#include "MatchController.h"

namespace pg {

class ScoreMatch : public MatchController {
 public:
  // State.
  std::array<int, kSeats> ColorCount{};                              // each seat's score; seats not in play stay 0
  int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;  // copies, refreshed every frame
  std::array<bool, kSeats> IsWin{};                                  // seats whose win banner the game over showed
  std::vector<int> TournamentArray;                                  // the scores sorted high to low at game over

  void Update() override;
  // Adds `points` (may be negative) to a seat's score.
  void AddScore(int seat, int points);

  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    return MatchController::Fields(b).Extends("ScoreMatch");
  }

 protected:
  void AwardPoints() override;
  // The scores that rank the seats; the default is ColorCount.
  virtual std::array<int, kSeats> Scores() const { return ColorCount; }
};

}  // namespace pg
