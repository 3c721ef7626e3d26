/*
 * Counts the time since the release or the last plane and, when a random wait is over, sends a
 * plane from one of the two start points, before the shared match update runs.
 */
#include "TankGameController.h"

namespace pg {
using namespace eng;

void TankGameController::Start() {
  MatchController::Start();
  RandomTimer = Random::Range(4.0f, 7.0f);
}

void TankGameController::Update() {
  if (IsStart) {
    BonusTimer += Time::deltaTime;
    if (BonusTimer >= RandomTimer) {
      // Has to be 1 or 2: `from - 1` indexes the two start points.
      int from = Random::Range(1, 3);
      if (GameObject* at = PlaneStartPos[size_t(from - 1)].get(); at && PlanePrefab)
        World::Current()->Instantiate(PlanePrefab, at->transform.position(), at->transform.rotation());
      // Drawn anew even when the prefab or start point was empty, so that turn is dropped instead
      // of being retried each frame.
      RandomTimer = Random::Range(13.0f, 18.0f);
      BonusTimer = 0;
    }
  }
  MatchController::Update();
}

void TankGameController::Register(Module& m) {
  TankMatch::Fields(m.Type<TankGameController>("TankGameController"))
      .Field("PlanePrefab", &TankGameController::PlanePrefab)
      .Field("PlaneStartPos", &TankGameController::PlaneStartPos)
      .Field("Sound1", &TankGameController::Sound1)
      .Field("Sound2", &TankGameController::Sound2)
      .Field("Sound3", &TankGameController::Sound3);
}

}  // namespace pg
