#pragma once
// Bumper cars: each seat's car slides along its side of a square arena, guarding the goal behind
// it from metal balls that spawn and bounce about. Every ball in a goal costs its seat one of five
// lives; at none the car explodes and a wall closes the goal. The last car left wins.

#include "BumperRules.h"

#include "framework/framework.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

class BumperCarGameController : public MatchController {
 public:
  static constexpr float kSpawnEvery = 2.3f;  // seconds between balls
  static constexpr int kMaxBalls = 4;         // balls counted in play at once
  static constexpr float kFirstTimer = 1.5f;  // the timer's start: the first ball 0.8 s after the release

  // Scene fields (Player: each seat's car, with a BallPlayerscript).
  std::array<eng::Ref<eng::GameObject>, kSeats> PlayerLines;  // lane lines: Red, Blue, Yellow, Green
  std::array<eng::Ref<eng::GameObject>, kSeats> WallLines;    // walls closing the goals, in seat order
  std::array<eng::Ref<eng::Text>, kSeats> CountText;          // each seat's lives
  eng::Prefab BallPrefab;
  std::vector<eng::Ref<eng::GameObject>> BallTransform;  // spawn points (position and launch direction)
  eng::Prefab ExplosionPrefab;
  std::vector<eng::Ref<eng::GameObject>> Colliders;  // switched off at game over
  eng::ClipRef Sound1, Sound2, Sound3;

  // State.
  int RedCount = bumper::kLives, BlueCount = bumper::kLives, GreenCount = bumper::kLives,
      YellowCount = bumper::kLives;  // lives left
  int BallCount = 0;
  float timer = 0;
  std::array<std::string, kSeats> PlayerNames{"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"};
  bool IsRed = false, IsBlue = false, IsGreen = false, IsYellow = false;  // knocked out
  bool IsRedTrue = false, IsBlueTrue = false, IsGreenTrue = false, IsYellowTrue = false;  // on the list

  void Start() override;
  void Update() override;
  void IGameOver() override;

  // A ball entered that seat's goal.
  void RedTeam();
  void BlueTeam();
  void GreenTeam();
  void YellowTeam();

  // Lives left of a seat.
  int& Lives(int seat);
  bool& KnockedOut(int seat);

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& car, bool bot) override;
  void SetMove(eng::GameObject& car, bool move) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& car) override;

 private:
  void Goal(int seat);
  void SpawnBalls();
  // The first seat (in seat order) at no lives that is not out yet goes out.
  void KnockOutOne();
  bool& Listed(int seat);
  std::array<bool, kSeats> seated_{};
};

}  // namespace pg
