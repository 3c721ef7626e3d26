/*
 * Start launches one coroutine that instantiates the prefab at the spawner's own position and
 * rotation and loops without end.
 */
#include "WaterSpawner.h"

namespace pg {
using namespace eng;

void WaterSpawner::Start() { StartCoroutine(SpawnWaves()); }

Routine WaterSpawner::SpawnWaves() {
  co_await Wait(startWait);
  for (;;) {
    for (int i = 0; i < hazardCount; ++i) {
      if (hazard) World::Current()->Instantiate(hazard, transform().position(), transform().rotation());
      // Also runs after the last copy, so waves lie spawnWait + waveWait apart: 1 and 4 give 5
      // seconds.
      co_await Wait(spawnWait);
    }
    co_await Wait(waveWait);
  }
}

void WaterSpawner::Register(Module& m) {
  m.Type<WaterSpawner>("WaterSpawner")
      .Field("hazard", &WaterSpawner::hazard)
      .Field("hazardCount", &WaterSpawner::hazardCount)
      .Field("startWait", &WaterSpawner::startWait)
      .Field("spawnWait", &WaterSpawner::spawnWait)
      .Field("waveWait", &WaterSpawner::waveWait)
      .Field("spawnValues", &WaterSpawner::spawnValues);
}

}  // namespace pg
