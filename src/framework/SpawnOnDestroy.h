#pragma once
// Spawns an effect where its object is removed during play (not when the scene unloads).

#include "engine/engine.h"

namespace pg {

class SpawnOnDestroy : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Prefab Effect;
  void OnDestroy() override;
};

}  // namespace pg
