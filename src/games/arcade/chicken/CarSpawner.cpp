/*
 * Feeds one lane with cars: Start first places those already under way, then hands over to an
 * endless coroutine. Both use SpawnCar and NextGap, so the prefilled stretch has the same spacing
 * as later traffic.
 */
#include "CarSpawner.h"

#include "StreetCarScript.h"

namespace pg {
using namespace eng;

void CarSpawner::Start() {
  if (Cars.empty()) Cars = Car;
  if (Prefill > 0 && StreetLength > 0) {
    // The cars that would be on the street had it run for Prefill seconds, nearest the end first.
    for (float age = Random::Range(0.0f, MaxValue); age < Prefill; age += NextGap()) {
      GameObject* car = SpawnCar();
      auto* drive = car ? car->GetComponent<StreetCarScript>() : nullptr;
      if (!drive) break;
      // SpawnCar has already applied the lane's speed, so at 4 units/s an age of 3 s puts the car
      // 12 units along; on a 10-unit street it has left.
      float driven = drive->Speed * age;
      if (driven >= StreetLength) {
        World::Current()->Destroy(car);
        continue;
      }
      // Records the stretch skipped, to match the moved position.
      drive->Driven = driven;
      car->transform.SetPosition(car->transform.position() + car->transform.up() * driven);
    }
  }
  StartCoroutine(Traffic());
}

// With a range of 1 to 2 and waveWait 0.5, gaps run from 1.5 to 2.5 s. Gaps must be above zero, or
// the prefill loop would not advance.
float CarSpawner::NextGap() {
  spawnWait = Random::Range(MinValue, MaxValue);
  return spawnWait + waveWait;
}

GameObject* CarSpawner::SpawnCar() {
  if (Cars.empty()) return nullptr;
  const Prefab& pick = Cars[size_t(Random::Range(0, int(Cars.size())))];
  GameObject* car = World::Current()->Instantiate(pick, transform().position(), transform().rotation());
  if (!car) return nullptr;
  if (auto* drive = car->GetComponent<StreetCarScript>()) {
    if (Speed > 0) drive->Speed = Speed;
    drive->Distance = StreetLength;
  }
  return car;
}

Routine CarSpawner::Traffic() {
  co_await Wait(startWait);
  for (;;) {
    SpawnCar();
    co_await Wait(NextGap());
  }
}

void CarSpawner::Register(Module& m) {
  m.Type<CarSpawner>("CarSpawner")
      .Field("Car", &CarSpawner::Car)
      .Field("Cars", &CarSpawner::Cars)
      .Field("startWait", &CarSpawner::startWait)
      .Field("waveWait", &CarSpawner::waveWait)
      .Field("MinValue", &CarSpawner::MinValue)
      .Field("MaxValue", &CarSpawner::MaxValue)
      .Field("Speed", &CarSpawner::Speed)
      .Field("StreetLength", &CarSpawner::StreetLength)
      .Field("Prefill", &CarSpawner::Prefill);
}

}  // namespace pg
