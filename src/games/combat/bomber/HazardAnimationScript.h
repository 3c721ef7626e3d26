#pragma once
// One bomb of a group: it drops in ("HazardAnimation"), pulses ("HazardLoopAnimation") and after its
// fuse, a little late or early by chance, leaves its explosion and goes.

#include "engine/engine.h"

namespace pg {

class HazardAnimationScript : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Prefab ExplosionPrefab;  // the blast: a collider tagged "Box"

  // State.
  float LifeTime = 0;  // the fuse, seconds (the group sets it)

  void Awake() override;

  // Operations.
  void StartHazard();
  void PlayLoop();
  void StartExplosion();

  // Game time at which it goes off (0 before StartHazard).
  double ExplodesAt() const { return explodesAt_; }

  static void Register(eng::Module& m);

 private:
  eng::Animator* anim_ = nullptr;
  eng::ArtRenderer* look_ = nullptr;
  double explodesAt_ = 0;
};

}  // namespace pg
