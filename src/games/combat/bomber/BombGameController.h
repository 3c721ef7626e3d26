#pragma once
// The bomber match: bomb groups drop at the spawn point, the opening pattern first and then the
// others in a shuffled order, over and over, each with a fuse 0.15 s shorter than the last. The
// last figure standing wins. Bots are separate figures (AIPlayer) in place of a person's.

#include "framework/framework.h"

#include <array>
#include <vector>

namespace pg {

class HazardGroupScript;

class BombGameController : public MatchController {
 public:
  // Scene fields (Player: each seat's person-walked figure).
  std::array<eng::Ref<eng::GameObject>, kSeats> Joystick;
  std::array<eng::Ref<eng::GameObject>, 3> AIPlayer;  // bot figures of Blue, Green, Yellow
  eng::Prefab hazard0;                 // the opening group
  std::vector<eng::Prefab> Hazards;    // the other groups; at least one
  eng::Ref<eng::GameObject> SpawnPosition;
  float startWait = 1;  // seconds from the release to the first drop
  float waveWait = 0;   // extra seconds between drops
  int hazardCount = 0;  // not read

  // State.
  std::vector<eng::Prefab> someList;  // Hazards, shuffled when the scene starts
  int HazartCount = 0;                // groups dropped in this pass
  float spawnWait = 3;                // the next fuse plus 0.15 s

  void Start() override;
  void StartGame() override;

  // One drop (the routine's step): the next group with the next fuse. Nothing before the release
  // or after the game over. Returns the group, or null.
  HazardGroupScript* DropStep();

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& figure, bool bot) override;
  void SetMove(eng::GameObject& figure, bool move) override;
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& figure) override;

 private:
  eng::Routine Drops();
};

}  // namespace pg
