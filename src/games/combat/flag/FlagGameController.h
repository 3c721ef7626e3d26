#pragma once
// Capture the flag for tanks: team Red against team Blue, up to three tanks a side (the four seat
// colours and the bot-only Orange and Violet). Driving into the enemy flag takes it; bringing it
// into the own base scores, and the first capture ends the match. A knocked-out tank drops a
// carried flag (it goes home) and comes back through its spawn door 8 s later. In a two-team
// tournament the winning team gets 3 points and the other 0, whatever the number of people.

#include "FlagRules.h"

#include "framework/framework.h"

#include <array>

namespace pg {

class FlagGameController : public TeamMatch {
 public:
  // Scene fields (Player: the person-driven tank of each seat).
  std::array<eng::Ref<eng::GameObject>, 2> Flag;         // the flags at the bases: 0 team Red's, 1 team Blue's
  std::array<eng::Ref<eng::GameObject>, 2> Base;         // the bases: 0 team Red's, 1 team Blue's
  std::array<eng::Ref<eng::GameObject>, 5> AIPlayer;     // bots: 0 Orange, 1 Yellow, 2 Blue, 3 Violet, 4 Green
  std::array<eng::Ref<eng::Animator>, kFlagSlots> Anim;  // spawn doors, by slot
  std::array<eng::Ref<eng::GameObject>, kFlagSlots> SpawnTransform;  // spawn points, by slot
  std::array<eng::Ref<eng::GameObject>, kFlagSlots> LightAnimation;  // spawn lights, by slot
  std::array<eng::Ref<eng::GameObject>, kSeats> SeatHud;             // each seat's corner display
  // State.
  std::array<bool, kFlagSlots> IsActive{};  // the tank at that position is waiting to come back

  static constexpr float kRespawn = 8;  // seconds switched off

  void Start() override;
  void Update() override;

  // Operations.
  void ActiveRedFlag();
  void ActiveBlueFlag();
  void Active1() { Activate(0); }
  void Active2() { Activate(1); }
  void Active3() { Activate(2); }
  void Active4() { Activate(3); }
  void Active5() { Activate(4); }
  void Active6() { Activate(5); }
  // The release, and each tank's team tag by its position.
  void StartGame() override;

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject&, bool) override {}
  void SetMove(eng::GameObject& tank, bool move) override;
  // The tank of each seat's colour (FlagSeats activates the bot-only colours besides), so the match
  // screen knows who plays which corner.
  eng::GameObject* SeatObject(int seat, bool bot) override;
  // A knocked-out tank comes back through its door: no seat is ever out.
  bool SeatIsOut(int) const override { return false; }

 private:
  void Activate(int position);
  bool SendBack(int position);
  int SlotAt(int position) const;
  bool released_ = false;  // tanks keep coming back after the end, as they did before it
};

}  // namespace pg
