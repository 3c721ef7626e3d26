/*
 * Start draws both pauses and fills the colour list before it starts the coroutine that calls
 * SpawnShip over and over. When SpawnShip finds no template or gets no copy it returns null, and
 * the loop simply goes on to its next wait. A new ship is given its name and route here and then
 * steers itself.
 */
#include "ShipSpawner.h"

#include "SharkScript.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

namespace {
// The ships take their templates' names, which are the names the balls carry.
constexpr const char* kShipNames[kSeats] = {"ShipRed", "ShipBlue", "ShipGreen", "ShipYellow"};
}  // namespace

void ShipSpawner::Start() {
  spawnWait = Random::Range(MinValue, MaxValue);
  waveWait = Random::Range(MinValue, MaxValue);
  Ships = {ShipRed, ShipBlue, ShipGreen, ShipYellow};
  StartCoroutine(Sail());
}

Routine ShipSpawner::Sail() {
  co_await Wait(startWait);
  for (;;) {
    SpawnShip();
    co_await Wait(spawnWait);
    // The two pauses add up: with each drawn from 1 to 2 s, ships come 2 to 4 s apart.
    co_await Wait(waveWait);
  }
}

GameObject* ShipSpawner::SpawnShip() {
  if (Ships.empty()) return nullptr;
  int pick = Random::Range(0, int(Ships.size()));
  const Prefab& p = Ships[size_t(pick)];
  if (!p) return nullptr;
  GameObject* ship = World::Current()->Instantiate(p, transform().position(), transform().rotation());
  if (!ship) return nullptr;
  // One index picks both template and name, so the two lists must keep the same colour order: 2 is
  // green in each.
  ship->name = kShipNames[pick % kSeats];
  // SharkScript reads Path in its Start, so the route has to be in place before that runs.
  if (auto* s = ship->GetComponent<SharkScript>()) s->Path = Path;
  ++Spawned;
  return ship;
}

void ShipSpawner::Register(Module& m) {
  m.Type<ShipSpawner>("ShipSpawner")
      .Field("ShipRed", &ShipSpawner::ShipRed)
      .Field("ShipBlue", &ShipSpawner::ShipBlue)
      .Field("ShipGreen", &ShipSpawner::ShipGreen)
      .Field("ShipYellow", &ShipSpawner::ShipYellow)
      .Field("Path", &ShipSpawner::Path)
      .Field("startWait", &ShipSpawner::startWait)
      .Field("MinValue", &ShipSpawner::MinValue)
      .Field("MaxValue", &ShipSpawner::MaxValue);
}

}  // namespace pg
