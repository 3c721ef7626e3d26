#pragma once
// Turns its object about the screen axis, RotationSpeed degrees per second.

#include "engine/engine.h"

namespace pg {

class SawScript : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float RotationSpeed = 90;
  void Update() override;
};

}  // namespace pg
