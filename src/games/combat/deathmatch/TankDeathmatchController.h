#pragma once
// The tank deathmatch: two minutes of kills. A tank hit by an enemy shot is switched off and its
// shooter's seat scores; two seconds later it comes back at its seat's spawn point, with a spawn
// light for a second and a short spawn shield. The most kills win. It is a single match only: it
// writes no match points and ends on its buttons, inside a tournament too.

#include "games/combat/tank/TankMatch.h"

#include <array>

namespace pg {

class TankDeathmatchController : public TankMatch {
 public:
  // Scene fields.
  std::array<eng::Ref<eng::Text>, kSeats> ColorText;             // each seat's kills
  std::array<eng::Ref<eng::GameObject>, kSeats> SpawnTransform;  // spawn point of each position
  std::array<eng::Ref<eng::GameObject>, kSeats> LightAnimation;  // spawn lights (see LightOf)
  // State.
  std::array<int, kSeats> ColorCount{};  // kills of each seat
  std::array<bool, kSeats> IsActive{};   // the tank at that position is waiting to come back

  static constexpr float kRespawn = 2;  // seconds switched off

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Operations.
  void AddRed() { ++ColorCount[0]; }
  void AddBlue() { ++ColorCount[1]; }
  void AddGreen() { ++ColorCount[2]; }
  void AddYellow() { ++ColorCount[3]; }
  void Active1() { Activate(0); }
  void Active2() { Activate(1); }
  void Active3() { Activate(2); }
  void Active4() { Activate(3); }
  void AnimOff1() { LightOff(0); }
  void AnimOff2() { LightOff(1); }
  void AnimOff3() { LightOff(2); }
  void AnimOff4() { LightOff(3); }

  // The LightAnimation entry a position's comeback lights: 0 uses 3, 1 uses 1, 2 uses 2, 3 uses 0.
  static int LightOf(int position);

  static void Register(eng::Module& m);

 protected:
  float GameLength() const override { return 120; }
  // A knocked-out tank comes back at its spawn: no seat is ever out.
  bool SeatIsOut(int) const override { return false; }
  std::string ScoreboardScene() const override { return ""; }
  void AwardPoints() override;

 private:
  void Activate(int position);
  void LightOff(int position);
  // Sends a switched-off tank at `position` to its spawn point; false when there is none to send.
  bool SendBack(int position);
};

}  // namespace pg
