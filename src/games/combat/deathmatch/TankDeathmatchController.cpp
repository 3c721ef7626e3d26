/*
 * Runs the comeback cycle: Update finds a switched-off tank, SendBack moves it to its spawn and
 * schedules Activate, which switches it on and schedules LightOff. Kill counts go by seat, while
 * tanks, spawn points and IsActive go by position in ActivePlayers, so that list must keep its
 * order during play.
 */
#include "TankDeathmatchController.h"

#include "games/combat/tank/tank.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
// Invoke finds operations by name, so these must match the names in Register. Position 0 runs
// "Active1".
constexpr const char* kActive[kSeats] = {"Active1", "Active2", "Active3", "Active4"};
constexpr const char* kAnimOff[kSeats] = {"AnimOff1", "AnimOff2", "AnimOff3", "AnimOff4"};
}  // namespace

int TankDeathmatchController::LightOf(int position) {
  static constexpr int kLight[kSeats] = {3, 1, 2, 0};
  return position >= 0 && position < kSeats ? kLight[position] : 0;
}

void TankDeathmatchController::Start() {
  MatchController::Start();
  // Kills and comebacks go by position in ActivePlayers, which is seat order here: people first,
  // then the bots of the seats after them.
  SortBySeat(ActivePlayers);
}

void TankDeathmatchController::FixedUpdate() {
  for (int s = 0; s < kSeats; ++s)
    if (Text* t = ColorText[size_t(s)].get()) t->SetText(std::to_string(ColorCount[size_t(s)]));
}

// IsActive marks a comeback already under way; without it, each frame the tank is off would
// schedule another. The tank is moved while still off, so it reappears at its spawn.
bool TankDeathmatchController::SendBack(int position) {
  if (position >= int(ActivePlayers.size()) || IsActive[size_t(position)]) return false;
  GameObject* tank = ActivePlayers[size_t(position)].get();
  if (!tank || tank->activeSelf()) return false;
  tankmatch::PlaceAt(*tank, SpawnTransform[size_t(position)].get());
  IsActive[size_t(position)] = true;
  Invoke(kActive[position], kRespawn);
  return true;
}

void TankDeathmatchController::Update() {
  MatchController::Update();
  if (!IsStart) return;
  // A frame that sends the first tank back leaves the second for the next frame.
  if (!SendBack(0)) SendBack(1);
  SendBack(2);
  SendBack(3);
}

// Clears IsActive even when the tank is gone, and only after switching it on, so the next
// knock-out can be picked up. The light goes off after 1 s, before another comeback, at least 2 s
// away, could need it.
void TankDeathmatchController::Activate(int position) {
  if (GameObject* l = LightAnimation[size_t(LightOf(position))].get()) l->SetActive(true);
  if (position < int(ActivePlayers.size()))
    if (GameObject* tank = ActivePlayers[size_t(position)].get()) tank->SetActive(true);
  IsActive[size_t(position)] = false;
  Invoke(kAnimOff[position], 1);
}

void TankDeathmatchController::LightOff(int position) {
  if (GameObject* l = LightAnimation[size_t(LightOf(position))].get()) l->SetActive(false);
}

// No kills at all shows the tie object. Otherwise every seat level with the top wins: counts of 3,
// 5, 5, 0 show the win objects of seats 1 and 2.
void TankDeathmatchController::AwardPoints() {
  const int top = *std::max_element(ColorCount.begin(), ColorCount.end());
  if (top == 0) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
    return;
  }
  for (int s = 0; s < kSeats; ++s)
    if (ColorCount[size_t(s)] == top)
      if (GameObject* w = WinObject[size_t(s)].get()) w->SetActive(true);
}

void TankDeathmatchController::Register(Module& m) {
  TankMatch::Fields(m.Type<TankDeathmatchController>("TankDeathmatchController"))
      .Field("ColorText", &TankDeathmatchController::ColorText)
      .Field("SpawnTransform", &TankDeathmatchController::SpawnTransform)
      .Field("LightAnimation", &TankDeathmatchController::LightAnimation)
      .Op("AddRed", &TankDeathmatchController::AddRed)
      .Op("AddBlue", &TankDeathmatchController::AddBlue)
      .Op("AddGreen", &TankDeathmatchController::AddGreen)
      .Op("AddYellow", &TankDeathmatchController::AddYellow)
      .Op("Active1", &TankDeathmatchController::Active1)
      .Op("Active2", &TankDeathmatchController::Active2)
      .Op("Active3", &TankDeathmatchController::Active3)
      .Op("Active4", &TankDeathmatchController::Active4)
      .Op("AnimOff1", &TankDeathmatchController::AnimOff1)
      .Op("AnimOff2", &TankDeathmatchController::AnimOff2)
      .Op("AnimOff3", &TankDeathmatchController::AnimOff3)
      .Op("AnimOff4", &TankDeathmatchController::AnimOff4);
}

}  // namespace pg
