#pragma once
// The race match: three laps, classic ("GameMode" 0: first home wins; in a tournament every car
// finishes and the order scores) or elimination ("GameMode" 1: the last car of each early lap is
// blown up until two are left, then the first of those home wins). The cars report to it.

#include "framework/framework.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

class RaceGameController : public MatchController {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // Scene fields (Player: the person-driven car of each seat).
  std::array<eng::Ref<eng::GameObject>, 3> AIPlayer;  // bot cars of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> PlayerJoystick;
  std::array<eng::Ref<eng::GameObject>, kSeats> LapLabel;  // shown for every seat in play
  eng::Prefab ExplosionPrefab;                             // left where an eliminated car was
  eng::ClipRef Sound1, Sound2, Sound3;
  // Tournament classic race: seconds the others get once the first car is home before they are
  // ranked by how far they got (0 = wait for every car, however long).
  float FinishDeadline = 0;
  std::vector<eng::Ref<eng::GameObject>> DeadlinePanel;  // shown while that clock runs, one per table side
  std::vector<eng::Ref<eng::Text>> DeadlineText;         // the seconds left, on each panel
  // Tournament race: a car home leaves the racing line for a spot this far beside the road's edge
  // at the finish line (units), so the cars still racing never meet it.
  float ParkOffset = 0.8f;

  // State.
  std::string PlayerName;               // the car that reported last
  int NeedPlayersCount = 0;             // elimination race: cars left to play for (3 cars: 2 after the first)
  int LastPlayer = 0;                   // finish crossings since the last elimination
  int Counter = 0;                      // crossings reported in a three-car elimination race
  std::vector<std::string> Eliminated;  // cars blown up, in order
  float DeadlineLeft = -1;              // seconds left for the others to finish; < 0 while not running

  void Start() override;
  void Update() override;

  // Called by the cars (after writing PlayerName): a car is home.
  void IGameOver() override;
  void CheckPlayer();
  // Operations.
  void ActivateGameOver();
  void RemovePlayer();
  void ResetList();

 protected:
  void SetBot(eng::GameObject&, bool) override {}
  void SetMove(eng::GameObject& car, bool move) override;
  // Bots drive their own cars, apart from the person-driven ones.
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& car) override;
  // The race ends at the finish line, never by the last car left.
  bool EndsWithLastStanding() const override { return false; }

 private:
  // Blows up every car in the race with this name.
  void Eliminate(const std::string& name);
  void StopAll();
  // The single match's end; false when the match had ended already.
  bool EndSingleMatch();
  // Winner's banner and points, panel, scoreboard call: the end of a tournament race.
  void FinishTournament(const std::vector<std::string>& order);
  // Cars not yet home, best placed first: more laps, then more checkpoints, then seat order.
  std::vector<std::string> Unfinished() const;
  void ShowDeadline(bool shown);
  // Takes a car that is home off the road, beside the finish line, in the order they came home.
  void Park(const std::string& name);
  int parked_ = 0;
};

}  // namespace pg
