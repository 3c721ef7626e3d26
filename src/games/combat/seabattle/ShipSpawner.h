#pragma once
// Sends ships of the four colours down a route one after another: after `startWait`, a ship of a
// random colour, then `spawnWait` and `waveWait` (each drawn once from MinValue to MaxValue).

#include "engine/engine.h"

#include <vector>

namespace pg {

class ShipSpawner : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Prefab ShipRed, ShipBlue, ShipGreen, ShipYellow;
  eng::Ref<eng::GameObject> Path;  // the route every ship sails
  float startWait = 1, spawnWait = 1, waveWait = 1;
  float MinValue = 1, MaxValue = 2;

  // State.
  std::vector<eng::Prefab> Ships;  // Red, Blue, Green, Yellow
  int Spawned = 0;

  void Start() override;
  // One ship of a random colour at the source, on its route.
  eng::GameObject* SpawnShip();

  static void Register(eng::Module& m);

 private:
  eng::Routine Sail();
};

}  // namespace pg
