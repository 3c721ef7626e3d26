#pragma once
// The four-seat scoreboard: adds the last match's points to each seat's total one seat after the
// other, then loads the next scheduled match or crowns the leaders.

#include "Scoreboard.h"

namespace pg {

class TournamentScript : public Scoreboard {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  int NeedBot = 0;

  void Awake() override;
  void Start() override;
  // Delayed calls of the reveal chain.
  void RedOn();
  void BlueOn();
  void GreenOn();
  void YellowOn();
  void EndTournament();

 protected:
  int MatchCount() const override;

 private:
  void SeatOn(int seat);
};

}  // namespace pg
