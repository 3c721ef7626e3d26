#pragma once
// A person's tank: the seat's button flips the turning direction and fires on every press (a shot
// in hand or the laser running), drives ahead while held, and turns in place again when let go.

#include "TankBase.h"

namespace pg {

class TankScript : public TankBase {
 public:
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Operations: the seat button calls ButtonDown (PlayerButton, then PressButton) and ButtonUp.
  void PlayerButton();
  void PressButton();
  void ButtonUp();
  void ButtonDown();

  // The tag of the tanks this one's shots knock out.
  std::string EnemyTag() const;
  // What a casual player would do now: hold the button while facing the way to go (or the enemy
  // in the line of fire), let go to turn.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);
};

}  // namespace pg
