#pragma once
// The sea battle: a one-minute score match. Each seat's slingshot cannon sinks ships for points
// (+1 a ship of another colour, -1 one of its own); the top score wins when the clock runs out.

#include "framework/framework.h"

#include <array>
#include <string>
#include <string_view>

namespace pg {

// Seat of a ship or ball name ("ShipRed" ... "ShipYellow"), or -1.
constexpr int SeatOfShip(std::string_view name) {
  constexpr std::array<std::string_view, kSeats> ships{"ShipRed", "ShipBlue", "ShipGreen", "ShipYellow"};
  for (int i = 0; i < kSeats; ++i)
    if (ships[size_t(i)] == name) return i;
  return -1;
}

class SeaBattleController : public ScoreMatch {
 public:
  // Scene fields (Player: each seat's person-aimed cannon).
  std::array<eng::Ref<eng::GameObject>, 3> AiPlayer;  // bot cannons of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> JoystickObject;
  std::array<eng::Ref<eng::Text>, kSeats> ColorText;          // each seat's points
  std::array<eng::Ref<eng::GameObject>, kSeats> ScoreObject;  // the badge around it, shown for seats in play
  eng::ClipRef Sound1, Sound2, Sound3;
  std::string PlayerName;

  // State.
  std::array<int, kSeats> Hits{};     // ships of other colours each seat sank
  std::array<int, kSeats> OwnHits{};  // ships of its own colour

  void Start() override;
  void FixedUpdate() override;

  // Called by the balls.
  void AddRedPoint() { AddPoint(0); }
  void AddBluePoint() { AddPoint(1); }
  void AddGreenPoint() { AddPoint(2); }
  void AddYellowPoint() { AddPoint(3); }
  void DeleteRedPoint() { DeletePoint(0); }
  void DeleteBluePoint() { DeletePoint(1); }
  void DeleteGreenPoint() { DeletePoint(2); }
  void DeleteYellowPoint() { DeletePoint(3); }
  void AddPoint(int seat);
  void DeletePoint(int seat);

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& cannon, bool bot) override;
  void SetMove(eng::GameObject& cannon, bool move) override;
  // Bots aim cannons of their own, apart from the person-aimed ones.
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& cannon) override;
  float GameLength() const override { return 60; }
};

}  // namespace pg
