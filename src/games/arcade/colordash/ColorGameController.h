#pragma once
// The color dash match: one minute of painting the tile floor; colour boxes cash a seat's tiles
// into its score, rocket boxes stun the others. The top score wins at the clock.

#include "BoxFloor.h"

#include "framework/framework.h"

#include <array>
#include <string>

namespace pg {

class ColorGameController : public ScoreMatch, public BoxFloor {
 public:
  // Scene fields (Player: each seat's person-steered walker).
  std::array<eng::Ref<eng::GameObject>, 3> AiPlayer;  // bot walkers of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> JoystickObject;
  std::array<eng::Ref<eng::Text>, kSeats> ColorText;           // each seat's score
  std::array<eng::Ref<eng::GameObject>, kSeats> ScoreBadge;     // shown for every seat in play
  eng::Prefab ColorBox, RocketBox;

  // State.
  eng::Prefab Prefab;       // the template of the next spawn
  std::string AddName;      // the spawn point to hand back by AddPoint
  float ColorTimer = 0;     // seconds since the last colour box
  float RocketTimer = 0;    // seconds since the last rocket box
  int ColorBoxCount = 0;    // colour boxes counted as on the floor

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void StartGame() override;

  // Operations.
  void AddPoint();
  void FirstSpawn();
  void SpawnWaves();

  void BoxGone(bool rocketBox, const std::string& point) override;
  // Seconds left on the clock (the whole minute before it starts).
  float TimeLeft() const { return IsStart || IsGameOver ? time : GameLength(); }

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& walker, bool bot) override;
  void SetMove(eng::GameObject& walker, bool move) override;
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& walker) override;
  float GameLength() const override { return 60; }
  void AwardPoints() override;
};

}  // namespace pg
