#pragma once
// What the tank controllers share: bots drive their own tanks (TankAI) beside the person-driven
// ones (TankScript) and are released through IsSMove like them; each seat in play shows its corner
// display; a knocked-out tank that comes back is put on its spawn point.

#include "framework/framework.h"

#include <array>

namespace pg {

namespace tankmatch {
// Releases or freezes a tank of either kind.
void SetMove(eng::GameObject& tank, bool move);
// Puts a switched-off tank on its spawn point, facing the spawn point's way.
void PlaceAt(eng::GameObject& tank, const eng::GameObject* spawn);
}  // namespace tankmatch

// The seat set-up of the tank battle and the deathmatch.
class TankMatch : public MatchController {
 public:
  // Scene fields (Player: the person-driven tank of each seat).
  std::array<eng::Ref<eng::GameObject>, 3> AIPlayer;      // bot tanks of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> SeatHud;  // each seat's corner display, shown in play

  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    MatchController::Fields(b).Field("AIPlayer", &TankMatch::AIPlayer).Field("SeatHud", &TankMatch::SeatHud);
    return b;
  }

 protected:
  void SetBot(eng::GameObject&, bool) override {}
  void SetMove(eng::GameObject& tank, bool move) override { tankmatch::SetMove(tank, move); }
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& tank) override;
};

}  // namespace pg
