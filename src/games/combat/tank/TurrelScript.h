#pragma once
// A laser turret standing on a wall block: every ShootTime seconds it fires a bolt from each of its
// two muzzles. An aiming turret turns towards the nearest tank its sensor finds and fires only once
// it has one; a fixed one fires whatever is in front.

#include "games/track/sensors/sensors.h"

#include <array>

namespace pg {

class TurrelScript : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsNeedRotation = true;
  eng::Prefab LaserPrefab;
  std::array<eng::Ref<eng::GameObject>, 2> LaserTransform;
  float ShootTime = 3;                    // seconds between volleys
  eng::Ref<eng::GameObject> CheckTarget;  // carries the Sense that finds the target

  // State.
  eng::Ref<eng::Rigidbody2D> Puck;  // current target
  float ShhotTimer = 0;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  // Seconds since the last volley (the art flashes the muzzles).
  float SinceVolley() const { return ShhotTimer; }

  static void Register(eng::Module& m);

 private:
  Sense* sense_ = nullptr;
};

}  // namespace pg
