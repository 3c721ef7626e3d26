#pragma once
// The two-team scoreboard: team Red shows at the Red and Yellow positions, team Blue at the Blue
// and Green ones; three matches, then the team with the higher total is crowned (both on a tie).

#include "Scoreboard.h"

namespace pg {

class TournamentScriptVS : public Scoreboard {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  void Awake() override;
  void Start() override;
  // Delayed calls.
  void RedOn();
  void BlueOn();
  void EndTournament();

  // Display positions of each team.
  static constexpr std::array<int, 2> kRedPositions{0, 3}, kBluePositions{1, 2};

 protected:
  int MatchCount() const override { return 3; }
};

}  // namespace pg
