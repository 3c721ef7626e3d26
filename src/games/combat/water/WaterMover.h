#pragma once
#include "engine/engine.h"

namespace pg {

// Moves its object steadily along its own up axis and removes it after `LifeTime` seconds.
class WaterMover : public eng::Behaviour {
 public:
  float Speed = 1;  // world units per second
  float LifeTime = 35;

  void Start() override;
  void Update() override;
  static void Register(eng::Module& m);
};

}  // namespace pg
