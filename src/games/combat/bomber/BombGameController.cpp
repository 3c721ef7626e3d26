/*
 * Feeds a bomber match with bomb groups for as long as the scene lasts. Start shuffles the groups
 * once, StartGame launches the Drops coroutine, and each round of it calls DropStep, which places
 * a group, gives it a fuse and sets it off. The two share spawnWait, which serves as both fuse and
 * pause, so they shrink together, while HazartCount picks the group.
 */
#include "BombGameController.h"

#include "BombPlayer.h"
#include "HazardGroupScript.h"

#include <utility>

namespace pg {
using namespace eng;

namespace {
constexpr float kFuseStep = 0.15f;  // each fuse is this much shorter than the last
constexpr float kAfterFuse = 0.5f;  // a group's lingering after its fuse, waited out before the next
}  // namespace

void BombGameController::SetBot(GameObject& figure, bool bot) {
  if (auto* f = figure.GetComponent<BombPlayer>()) f->IsAIPlayer = bot;
}

void BombGameController::SetMove(GameObject& figure, bool move) {
  if (auto* f = figure.GetComponent<BombPlayer>()) f->IsSMove = move;
}

GameObject* BombGameController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  // Seat 0 has no bot figure; seats 1 to 3 map to entries 0 to 2.
  return seat > 0 ? AIPlayer[size_t(seat - 1)].get() : nullptr;
}

void BombGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  if (!bot)
    if (GameObject* j = Joystick[size_t(seat)].get()) j->SetActive(true);
}

void BombGameController::Start() {
  MatchController::Start();
  someList = Hazards;
  const int n = int(someList.size());
  for (int i = 0; i < n; ++i) std::swap(someList[size_t(i)], someList[size_t(Random::Range(i, n))]);
}

void BombGameController::StartGame() {
  MatchController::StartGame();
  StartCoroutine(Drops());
}

Routine BombGameController::Drops() {
  co_await Wait(startWait);
  for (;;) {
    DropStep();
    // DropStep has already shortened spawnWait, so it now equals the fuse just handed out: the
    // first drop turns 3 into a 2.85 s fuse and a 3.35 s wait.
    co_await Wait(spawnWait + kAfterFuse);
    co_await Wait(waveWait);
  }
}

HazardGroupScript* BombGameController::DropStep() {
  if (!IsStart) return nullptr;
  if (HazartCount < 0) {
    HazartCount = 0;
    return nullptr;
  }
  Prefab group;
  if (HazartCount == 0 || someList.empty()) {
    group = hazard0;
  } else {
    // With four groups, counts 1 to 4 pick entries 0 to 3 and 5 wraps to 1, so the opening group
    // is not repeated.
    if (HazartCount > int(someList.size())) HazartCount = 1;  // the shuffled order repeats
    group = someList[size_t(HazartCount - 1)];
  }
  GameObject* at = SpawnPosition.get();
  GameObject* copy =
      World::Current()->Instantiate(group, at ? at->transform.position() : Vec3{}, Quat::Identity());
  HazardGroupScript* script = copy ? copy->GetComponent<HazardGroupScript>() : nullptr;
  if (script) {
    script->MyLifeTime = spawnWait - kFuseStep;
    script->StartPlay();
  }
  // Count and fuse move on even if the group had no script to play.
  ++HazartCount;
  spawnWait -= kFuseStep;
  return script;
}

void BombGameController::Register(Module& m) {
  MatchController::Fields(m.Type<BombGameController>("BombGameController"))
      .Field("Joystick", &BombGameController::Joystick)
      .Field("AIPlayer", &BombGameController::AIPlayer)
      .Field("hazard0", &BombGameController::hazard0)
      .Field("Hazards", &BombGameController::Hazards)
      .Field("SpawnPosition", &BombGameController::SpawnPosition)
      .Field("startWait", &BombGameController::startWait)
      .Field("waveWait", &BombGameController::waveWait)
      .Field("hazardCount", &BombGameController::hazardCount);
}

}  // namespace pg
