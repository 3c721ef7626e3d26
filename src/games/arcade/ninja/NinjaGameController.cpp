/*
 * Runs a match in which boxes keep appearing and a drain can wear the fighters down. FixedUpdate
 * builds up the box timer; Update spends it on a new box, applies the drain and then hands on to
 * MatchController. A box that leaves lowers RocketBoxCount and gives its spawn point back through
 * AddNewName and AddPoint, so count and points must change together.
 */
#include "NinjaGameController.h"

#include "NinjaScript.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr float kBoxEvery = 3.5f;  // seconds between boxes
constexpr int kMaxBoxes = 3;       // boxes counted on the floor at most
}  // namespace

void NinjaGameController::SetBot(GameObject& fighter, bool bot) {
  if (auto* n = fighter.GetComponent<NinjaScript>()) n->IsAiPlayer = bot;
}

void NinjaGameController::SetMove(GameObject& fighter, bool move) {
  if (auto* n = fighter.GetComponent<NinjaScript>()) n->IsSMove = move;
}

GameObject* NinjaGameController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  // Seat 0 has no bot entry, so the list is shifted by one: seat 1 uses AIPlayer[0].
  return seat > 0 ? AIPlayer[size_t(seat - 1)].get() : nullptr;
}

GameObject* NinjaGameController::MarkAnchor(int seat) const {
  GameObject* o = MatchController::MarkAnchor(seat);
  if (!o) return nullptr;
  for (GameObject* part : o->transform.children())
    if (part->name == "Torso") return part;
  return o;
}

void NinjaGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  // Only a human seat gets its joystick, while the health bar shows for bots too.
  if (!bot)
    if (GameObject* j = Joystick[size_t(seat)].get()) j->SetActive(true);
  if (GameObject* h = HealthLine[size_t(seat)].get()) h->SetActive(true);
}

void NinjaGameController::StartGame() {
  MatchController::StartGame();
  BrawlTime = 0;
}

void NinjaGameController::FixedUpdate() {
  if (IsStart) RocketTimer += Time::deltaTime;
}

void NinjaGameController::Update() {
  if (IsStart) {
    BrawlTime += Time::deltaTime;
    // With two boxes counted a third may come; with three the timer just runs on, so a box taken
    // after a long wait is replaced at the next Update.
    if (RocketTimer >= kBoxEvery && RocketBoxCount <= kMaxBoxes - 1) {
      RocketTimer = 0;
      ++RocketBoxCount;
      // SpawnWaves reads Prefab, so it has to be set first.
      Prefab = RocketBox;
      SpawnWaves();
    }
    RocketBoxCount = std::max(0, RocketBoxCount);
    // Scaling by the frame time keeps the drain per second the same at any frame rate.
    if (Draining())
      for (const Ref<GameObject>& p : Players)
        if (GameObject* o = p.get())
          if (auto* n = o->GetComponent<NinjaScript>()) n->Drain(DrainRate * Time::deltaTime);
  }
  MatchController::Update();
}

void NinjaGameController::SpawnWaves() { SpawnOnFreePoint(Prefab, Source.get()); }

// AddNewName must already hold the name of the point to free.
void NinjaGameController::AddPoint() { HandBack(AddNewName); }

// Does the same bookkeeping as a grabbed box, whatever the flag says.
void NinjaGameController::BoxGone(bool, const std::string& point) {
  RocketBoxCount = std::max(0, RocketBoxCount - 1);
  AddNewName = point;
  AddPoint();
}

void NinjaGameController::IGameOver() {
  Time::timeScale = 1;
  MatchController::IGameOver();
}

void NinjaGameController::Register(Module& m) {
  MatchController::Fields(m.Type<NinjaGameController>("NinjaGameController"))
      .Field("AIPlayer", &NinjaGameController::AIPlayer)
      .Field("Joystick", &NinjaGameController::Joystick)
      .Field("HealthLine", &NinjaGameController::HealthLine)
      .Field("SpawnPosition", &NinjaGameController::SpawnPosition)
      .Field("Points", &NinjaGameController::Points)
      .Field("RocketBox", &NinjaGameController::RocketBox)
      .Field("SpawnSound", &NinjaGameController::SpawnSound)
      .Field("DrainAfter", &NinjaGameController::DrainAfter)
      .Field("DrainRate", &NinjaGameController::DrainRate)
      .Op("AddPoint", &NinjaGameController::AddPoint)
      .Op("SpawnWaves", &NinjaGameController::SpawnWaves);
}

}  // namespace pg
