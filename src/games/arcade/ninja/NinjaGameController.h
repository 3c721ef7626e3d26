#pragma once
// The ninja brawl: ragdoll fighters steered by the head, last one standing wins. Boxes of throwing
// stars appear on free spawn points every few seconds, at most three at a time. Once the brawl has
// run long enough every fighter's health drains, so a match always ends.

#include "games/arcade/colordash/BoxFloor.h"

#include "framework/framework.h"

#include <array>
#include <string>

namespace pg {

class NinjaScript;

class NinjaGameController : public MatchController, public BoxFloor {
 public:
  // Scene fields (Player: each seat's person-steered fighter; SpawnPosition, Points, SpawnSound
  // and RocketBoxCount are the box floor's).
  std::array<eng::Ref<eng::GameObject>, 3> AIPlayer;  // bot fighters of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> Joystick;
  std::array<eng::Ref<eng::GameObject>, kSeats> HealthLine;  // each seat's health display
  eng::Prefab RocketBox;                                     // the box of throwing stars
  float DrainAfter = 45;  // seconds of brawl before health starts to drain
  float DrainRate = 2.5f; // health per second lost by every fighter once it drains

  // State.
  eng::Prefab Prefab;       // the template of the next spawn
  std::string AddNewName;   // the spawn point AddPoint hands back
  float RocketTimer = 0;    // seconds since the last box
  int SpawnCount = 0;       // kept for the scene format; nothing reads it
  float BrawlTime = 0;      // seconds since the start signal

  void FixedUpdate() override;
  void Update() override;
  void StartGame() override;
  void IGameOver() override;

  // Operations.
  void AddPoint();
  void SpawnWaves();

  void BoxGone(bool rocketBox, const std::string& point) override;
  // True once every fighter's health drains.
  bool Draining() const { return IsStart && BrawlTime >= DrainAfter; }

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& fighter, bool bot) override;
  void SetMove(eng::GameObject& fighter, bool move) override;
  eng::GameObject* SeatObject(int seat, bool bot) override;
  // The fighter's object stays where it was placed while its parts fly; the shape rides the torso.
  eng::GameObject* MarkAnchor(int seat) const override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& fighter) override;
  bool MenuByName() const override { return true; }
};

}  // namespace pg
