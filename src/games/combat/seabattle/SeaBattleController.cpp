/*
 * Keeps the match tally by seat and picks the cannon a seat plays with. Hits reported to AddPoint
 * and DeletePoint go to the ScoreMatch score and to a separate tally per seat. The labels are
 * filled from ColorCount on the fixed step, and the seat overrides give ScoreMatch the cannon,
 * joystick and badge for a person or a bot.
 */
#include "SeaBattleController.h"

#include "SeaBattlePlayer.h"

namespace pg {
using namespace eng;

void SeaBattleController::Start() {
  if (AudioSource* s = Source.get()) s->volume = 0.8f;
  ScoreMatch::Start();
}

void SeaBattleController::FixedUpdate() {
  for (int s = 0; s < kSeats; ++s)
    if (Text* t = ColorText[size_t(s)].get()) t->SetText(std::to_string(ColorCount[size_t(s)]));
}

void SeaBattleController::AddPoint(int seat) {
  if (seat < 0 || seat >= kSeats) return;
  AddScore(seat, 1);
  ++Hits[size_t(seat)];
}

// The score drops while OwnHits rises: three ships of other colours and one of its own make a net
// change of +2, with Hits at 3 and OwnHits at 1.
void SeaBattleController::DeletePoint(int seat) {
  if (seat < 0 || seat >= kSeats) return;
  AddScore(seat, -1);
  ++OwnHits[size_t(seat)];
}

void SeaBattleController::SetBot(GameObject& cannon, bool bot) {
  if (auto* p = cannon.GetComponent<SeaBattlePlayer>()) p->SetAIPlayer(bot);
}

void SeaBattleController::SetMove(GameObject& cannon, bool move) {
  if (auto* p = cannon.GetComponent<SeaBattlePlayer>()) p->IsSMove = move;
}

GameObject* SeaBattleController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  // AiPlayer starts at seat 1, so Blue is entry 0 and Yellow, seat 3, is entry 2. Seat 0 has no
  // bot cannon and yields null.
  return seat > 0 ? AiPlayer[size_t(seat - 1)].get() : nullptr;
}

void SeaBattleController::OnSeatActive(int seat, bool bot, GameObject&) {
  // A bot's seat gets no joystick, but its badge still shows.
  if (!bot)
    if (GameObject* j = JoystickObject[size_t(seat)].get()) j->SetActive(true);
  if (GameObject* b = ScoreObject[size_t(seat)].get()) b->SetActive(true);
}

void SeaBattleController::Register(Module& m) {
  ScoreMatch::Fields(m.Type<SeaBattleController>("SeaBattleController"))
      .Field("AiPlayer", &SeaBattleController::AiPlayer)
      .Field("JoystickObject", &SeaBattleController::JoystickObject)
      .Field("ColorText", &SeaBattleController::ColorText)
      .Field("ScoreObject", &SeaBattleController::ScoreObject)
      .Field("Sound1", &SeaBattleController::Sound1)
      .Field("Sound2", &SeaBattleController::Sound2)
      .Field("Sound3", &SeaBattleController::Sound3)
      .Op("AddRedPoint", &SeaBattleController::AddRedPoint)
      .Op("AddBluePoint", &SeaBattleController::AddBluePoint)
      .Op("AddGreenPoint", &SeaBattleController::AddGreenPoint)
      .Op("AddYellowPoint", &SeaBattleController::AddYellowPoint)
      .Op("DeleteRedPoint", &SeaBattleController::DeleteRedPoint)
      .Op("DeleteBluePoint", &SeaBattleController::DeleteBluePoint)
      .Op("DeleteGreenPoint", &SeaBattleController::DeleteGreenPoint)
      .Op("DeleteYellowPoint", &SeaBattleController::DeleteYellowPoint);
}

}  // namespace pg
