/*
 * Restocks the pen from positions recorded once in Start: Update counts the tagged children still
 * alive and, when short, spawns the prefab as another child at a random unoccupied spot.
 */
#include "ChikkenSpawner.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

void ChikkenSpawner::Start() {
  Spots.clear();
  for (GameObject* c : transform().children()) Spots.push_back(c->transform.position());
}

int ChikkenSpawner::InPen() const {
  int n = 0;
  for (GameObject* c : transform().children()) n += c->CompareTag("Chikken") && !c->destroyRequested();
  return n;
}

void ChikkenSpawner::Update() {
  auto* match = MatchController::Current();
  if (!match || !match->IsStart || match->IsGameOver || Spots.empty()) return;
  SpawnTimer += Time::deltaTime;
  if (SpawnTimer < SpawnWait) return;
  // The timer is not reset here, so after a long spell with a full pen the first loss is replaced
  // at once.
  if (InPen() >= MinCount) return;
  // Reset before the search: if every spot turns out taken, the next try comes a full SpawnWait
  // later.
  SpawnTimer = 0;
  std::vector<Vec3> free;
  for (const Vec3& s : Spots) {
    bool taken = false;
    for (GameObject* c : transform().children())
      taken |= !c->destroyRequested() && Vec2::Distance(c->transform.position().xy(), s.xy()) < FreeRadius;
    if (!taken) free.push_back(s);
  }
  if (free.empty()) return;
  World::Current()->Instantiate(ChikkenPrefab, free[size_t(Random::Range(0, int(free.size())))], Quat{}, &gameObject());
}

void ChikkenSpawner::Register(Module& m) {
  m.Type<ChikkenSpawner>("ChikkenSpawner")
      .Field("ChikkenPrefab", &ChikkenSpawner::ChikkenPrefab)
      .Field("MinCount", &ChikkenSpawner::MinCount)
      .Field("SpawnWait", &ChikkenSpawner::SpawnWait)
      .Field("FreeRadius", &ChikkenSpawner::FreeRadius);
}

}  // namespace pg
