/*
 * SpawnPoints stays as the scene set it, while Points is a working copy that loses a point with
 * each spawn. Update counts a bag and has Spawn place it; BagTaken uncounts it and returns its
 * point through AddPoint. Only the name links a bag to its point, so point names must differ.
 */
#include "MoneySpawner.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr float kSpawnSeconds = 0.7f;
constexpr int kMostBags = 4;
}  // namespace

void MoneySpawner::Start() {
  Points = SpawnPoints;
  FirstSpawn();
}

void MoneySpawner::Update() {
  SpawnTimer += Time::deltaTime;
  if (SpawnTimer >= kSpawnSeconds && SpawnCount < kMostBags) {
    ++SpawnCount;
    SpawnTimer = 0;
    SpawnWaves();
  }
  SpawnCount = std::max(0, SpawnCount);
}

void MoneySpawner::Spawn() {
  // Dead references go first, so the index below can only pick a live point.
  std::erase_if(Points, [](const Ref<GameObject>& p) { return !p; });
  if (Points.empty()) return;
  // The upper bound is exclusive: with three points left, i is 0, 1 or 2.
  size_t i = size_t(Random::Range(0, int(Points.size())));
  GameObject& point = *Points[i];
  PointName = point.name;
  if (GameObject* bag = World::Current()->Instantiate(MoneyBox, point.transform.position(), point.transform.rotation()))
    bag->name = point.name;
  Points.erase(Points.begin() + std::ptrdiff_t(i));
}

void MoneySpawner::FirstSpawn() {
  ++SpawnCount;
  Spawn();
}

void MoneySpawner::SpawnWaves() { Spawn(); }

void MoneySpawner::AddPoint() {
  auto named = [this](const Ref<GameObject>& p) { return p && p->name == AddName; };
  if (std::any_of(Points.begin(), Points.end(), named)) return;
  for (auto& p : SpawnPoints)
    if (named(p)) Points.push_back(p);
}

void MoneySpawner::BagTaken(const std::string& pointName) {
  // The timer runs on while the field is full; without this restart the replacement would appear
  // at once.
  SpawnTimer = 0;
  --SpawnCount;
  AddName = pointName;
  AddPoint();
}

void MoneySpawner::Register(Module& m) {
  m.Type<MoneySpawner>("MoneySpawner")
      .Field("SpawnPoints", &MoneySpawner::SpawnPoints)
      .Field("MoneyBox", &MoneySpawner::MoneyBox)
      .Op("AddPoint", &MoneySpawner::AddPoint)
      .Op("FirstSpawn", &MoneySpawner::FirstSpawn)
      .Op("SpawnWaves", &MoneySpawner::SpawnWaves);
}

}  // namespace pg
