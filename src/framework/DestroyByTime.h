#pragma once
// Removes its object LifeTime seconds after it starts.

#include "engine/engine.h"

namespace pg {

class DestroyByTime : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float LifeTime = 1;
  void Start() override;
};

}  // namespace pg
