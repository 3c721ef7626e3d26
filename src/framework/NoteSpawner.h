#pragma once
// Spawns a copy of a note every 0.35 s at a spawn point.

#include "engine/engine.h"

namespace pg {

class NoteSpawner : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Prefab Note;
  eng::Ref<eng::GameObject> SpawnTransform;
  void Update() override;

 private:
  float timer_ = 0;
};

}  // namespace pg
