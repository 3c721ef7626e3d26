#pragma once
// Releases waves of objects into the water: after `startWait`, `hazardCount` copies of `hazard`
// `spawnWait` apart, then a pause of `waveWait`, for ever.

#include "engine/engine.h"

namespace pg {

class WaterSpawner : public eng::Behaviour {
 public:
  eng::Prefab hazard;
  int hazardCount = 1;                               // copies per wave
  float startWait = 0, spawnWait = 0, waveWait = 1;  // seconds
  eng::Vec3 spawnValues{};

  void Start() override;
  static void Register(eng::Module& m);

 private:
  eng::Routine SpawnWaves();
};

}  // namespace pg
