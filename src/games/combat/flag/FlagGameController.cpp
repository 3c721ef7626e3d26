/*
 * Runs a tank flag match from the tables FlagSeats computes out of PlayerNumers and NeedBot. Start
 * switches on the chosen tanks before the base class looks for them, and StartGame gives each its
 * team tag. From then on Update finds switched-off tanks and sends them back through a timed
 * Activate. Two indexes run side by side: a position counts tanks in ActivePlayers, a slot picks
 * the door, spawn point and light, and SlotAt turns the first into the second.
 */
#include "FlagGameController.h"

#include "games/combat/tank/tank.h"

namespace pg {
using namespace eng;

namespace {
// Indexed by position: entry 1, "Active2", leads to Activate(1). The strings must match the
// operation names given in Register.
constexpr const char* kActive[kFlagSlots] = {"Active1", "Active2", "Active3", "Active4", "Active5", "Active6"};
constexpr const char* kDoorClip = "DoorsSpawnAnimation";
void Show(const Ref<GameObject>& r, bool on) {
  if (GameObject* o = r.get()) o->SetActive(on);
}
}  // namespace

void FlagGameController::SetMove(GameObject& tank, bool move) { tankmatch::SetMove(tank, move); }

// Red has no AIPlayer entry, so asking for its bot gives null.
GameObject* FlagGameController::SeatObject(int seat, bool bot) {
  static constexpr int kBotOfSeat[kSeats] = {-1, 2, 4, 1};  // AIPlayer entry of Blue, Green, Yellow
  if (!bot) return Player[size_t(seat)].get();
  const int b = kBotOfSeat[size_t(seat)];
  return b >= 0 ? AIPlayer[size_t(b)].get() : nullptr;
}

void FlagGameController::Start() {
  FlagSetup setup = FlagSeats(PlayerNumers, NeedBot);
  auto showHud = [&](const GameObject& tank) {
    if (int seat = SeatOf(tank); seat >= 0)
      if (GameObject* h = SeatHud[size_t(seat)].get()) h->SetActive(true);
  };
  for (int p : setup.people)
    if (GameObject* t = Player[size_t(p)].get()) {
      t->SetActive(true);
      showHud(*t);
    }
  for (int b : setup.bots)
    if (GameObject* t = AIPlayer[size_t(b)].get()) {
      t->SetActive(true);
      showHud(*t);
    }
  // Doors go by slot, not by seat: three people without bots open 0, 3 and 5, for Red, Blue and
  // Green.
  for (int d : setup.doors)
    if (Animator* a = Anim[size_t(d)].get()) a->Restart(kDoorClip);
  for (int i = 0; i < 2; ++i)
    if (!Flag[size_t(i)] || !Base[size_t(i)])
      Log::Warn(gameObject().Path() + ": FlagGameController",
                "a team's flag or base is missing; no capture can end the match");
  // Every tank carries "Player" until the release: the skeleton finds them all, people first.
  MatchController::Start();
}

void FlagGameController::StartGame() {
  MatchController::StartGame();
  // Tags go by position, so ActivePlayers must keep the order of the table: two people without
  // bots give "RB", position 0 red and position 1 blue.
  FlagSetup setup = FlagSeats(PlayerNumers, NeedBot);
  for (size_t i = 0; i < ActivePlayers.size() && i < setup.red.size(); ++i)
    if (GameObject* t = ActivePlayers[i].get()) t->tag = setup.red[i] ? "PlayerRed" : "PlayerBlue";
  released_ = true;
}

int FlagGameController::SlotAt(int position) const {
  if (position >= int(ActivePlayers.size())) return -1;
  GameObject* t = ActivePlayers[size_t(position)].get();
  return t ? FlagSlot(position, t->name) : -1;
}

// Starts one tank's return and tells whether it did. The tank is moved while still switched off,
// so it reappears at its spawn point. With two people and bots, PlayerBlue at position 1 uses
// light and spawn point 3, but its timer calls "Active2".
bool FlagGameController::SendBack(int position) {
  if (position >= int(ActivePlayers.size()) || IsActive[size_t(position)]) return false;
  GameObject* tank = ActivePlayers[size_t(position)].get();
  if (!tank || tank->activeSelf()) return false;
  int slot = SlotAt(position);
  if (slot < 0) return false;
  Show(LightAnimation[size_t(slot)], true);
  tankmatch::PlaceAt(*tank, SpawnTransform[size_t(slot)].get());
  // Keeps the following frames from starting a second timer for the same tank.
  IsActive[size_t(position)] = true;
  Invoke(kActive[position], kRespawn);
  return true;
}

void FlagGameController::Update() {
  MatchController::Update();
  if (!released_) return;
  // A frame that sends the first tank back leaves the second for the next frame.
  if (!SendBack(0)) SendBack(1);
  for (int p = 2; p < kFlagSlots; ++p) SendBack(p);
}

void FlagGameController::Activate(int position) {
  int slot = SlotAt(position);
  if (slot >= 0) {
    if (Animator* a = Anim[size_t(slot)].get()) a->Restart(kDoorClip);
    Show(LightAnimation[size_t(slot)], false);
  }
  if (position < int(ActivePlayers.size()))
    if (GameObject* tank = ActivePlayers[size_t(position)].get()) tank->SetActive(true);
  // Cleared even when no tank or slot was found; while it is set, SendBack refuses this position.
  IsActive[size_t(position)] = false;
}

void FlagGameController::ActiveRedFlag() { Show(Flag[0], true); }
void FlagGameController::ActiveBlueFlag() { Show(Flag[1], true); }

void FlagGameController::Register(Module& m) {
  TeamMatch::Fields(m.Type<FlagGameController>("FlagGameController"))
      .Field("Flag", &FlagGameController::Flag)
      .Field("Base", &FlagGameController::Base)
      .Field("AIPlayer", &FlagGameController::AIPlayer)
      .Field("Anim", &FlagGameController::Anim)
      .Field("SpawnTransform", &FlagGameController::SpawnTransform)
      .Field("LightAnimation", &FlagGameController::LightAnimation)
      .Field("SeatHud", &FlagGameController::SeatHud)
      .Op("ActiveRedFlag", &FlagGameController::ActiveRedFlag)
      .Op("ActiveBlueFlag", &FlagGameController::ActiveBlueFlag)
      .Op("Active1", &FlagGameController::Active1)
      .Op("Active2", &FlagGameController::Active2)
      .Op("Active3", &FlagGameController::Active3)
      .Op("Active4", &FlagGameController::Active4)
      .Op("Active5", &FlagGameController::Active5)
      .Op("Active6", &FlagGameController::Active6);
}

}  // namespace pg
