#pragma once
// A short-lived label that drifts up and fades out, then removes its object ("+3" on a scoreboard).

#include "engine/engine.h"

namespace pg {

class FloatingLabel : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float RiseSpeed = 110;  // units per second, upward
  float LifeTime = 1.4f;  // seconds until the object is removed

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace pg
