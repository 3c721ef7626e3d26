#pragma once
// Keeps the pen stocked: it remembers where its own chickens (its children) stand when the scene
// starts and, while the match runs with fewer than `MinCount` of them left, lets a new one out on a
// free spot every `SpawnWait` seconds. Chickens knocked away by cars stay gone; new ones take their
// place, so the pen never runs dry before the clock.

#include "engine/engine.h"

#include <vector>

namespace pg {

class ChikkenSpawner : public eng::Behaviour {
 public:
  eng::Prefab ChikkenPrefab;  // a field chicken (tagged "Chikken")
  int MinCount = 8;           // fewer chickens than this in the pen bring new ones
  float SpawnWait = 1.5f;     // seconds between new chickens
  float FreeRadius = 0.45f;   // a spot is free when no chicken is this close

  // State.
  float SpawnTimer = 0;
  std::vector<eng::Vec3> Spots;  // where the pen's chickens stood at the start

  void Start() override;
  void Update() override;
  static void Register(eng::Module& m);

  // Chickens in the pen now (those taken or leaving this frame not counted).
  int InPen() const;
};

}  // namespace pg
