/*
 * Runs a match in which a seat can outlive its stickman. The overrides choose between a seat's
 * person-walked and bot stickman, and once the stickman is gone they search the objects tagged
 * "Ghost" for one carrying the same seat number, so the seat stays in play and keeps its mark.
 */
#include "GhostGameController.h"

#include "GhostAiPlayer.h"

#include "games/arcade/colordash/ColorPlayer.h"
#include "games/track/steering/AiSteer.h"

namespace pg {
using namespace eng;

int CaughtSeatGhost(int seat, int players, int needBot) {
  const bool bots = needBot == 1;
  switch (seat) {
    case 0:
      return 0;
    case 1:
      return players == 1 ? 1 : 0;
    case 2:
      // With two players, seat 2 gets a bot's ghost if needBot is 1, otherwise a person's.
      if (players < 1 || players > 4) return -1;
      return players == 1 || (players == 2 && bots) ? 1 : 0;
    case 3:
      if (players < 1 || players > 4) return -1;
      return players == 1 || ((players == 2 || players == 3) && bots) ? 1 : 0;
    default:
      return -1;
  }
}

void GhostGameController::SetBot(GameObject& stickman, bool bot) {
  if (auto* walker = stickman.GetComponent<ColorPlayer>()) walker->IsAIPlayer = bot;
}

void GhostGameController::SetMove(GameObject& stickman, bool move) {
  if (auto* walker = stickman.GetComponent<ColorPlayer>())
    walker->IsSMove = move;
  else if (auto* steer = stickman.GetComponent<AiSteer>())
    steer->IsSMove = move;
}

GameObject* GhostGameController::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  // AIPlayer starts at seat 1, so seat 2 reads entry 1; seat 0 has no bot stickman and gives null.
  return seat > 0 ? AIPlayer[size_t(seat - 1)].get() : nullptr;
}

void GhostGameController::OnSeatActive(int seat, bool bot, GameObject&) {
  if (!bot)
    if (GameObject* j = Joystick[size_t(seat)].get()) j->SetActive(true);
}

bool GhostGameController::SeatIsOut(int seat) const {
  // A seat still in by the base rule returns at once; ghosts matter only after that.
  if (!MatchController::SeatIsOut(seat)) return false;
  for (GameObject* g : World::Current()->FindGameObjectsWithTag("Ghost"))
    if (auto* ghost = g->GetComponent<GhostAiPlayer>(); ghost && ghost->Seat == seat && !g->destroyRequested())
      return false;
  return true;
}

GameObject* GhostGameController::MarkAnchor(int seat) const {
  GameObject* o = MatchController::MarkAnchor(seat);
  if (o && o->activeInHierarchy()) return o;
  for (GameObject* g : World::Current()->FindGameObjectsWithTag("Ghost"))
    if (auto* ghost = g->GetComponent<GhostAiPlayer>(); ghost && ghost->Seat == seat && !g->destroyRequested())
      return g;
  // With no ghost found, the base's anchor is returned even if inactive or null.
  return o;
}

void GhostGameController::StartGame() {
  // The first ghost is switched on before the base start runs; an empty list or unset entry is
  // skipped.
  if (!GhostObject.empty())
    if (GameObject* first = GhostObject.front().get()) first->SetActive(true);
  MatchController::StartGame();
}

void GhostGameController::Register(Module& m) {
  MatchController::Fields(m.Type<GhostGameController>("GhostGameController"))
      .Field("AIPlayer", &GhostGameController::AIPlayer)
      .Field("Joystick", &GhostGameController::Joystick)
      .Field("GhostObject", &GhostGameController::GhostObject);
}

}  // namespace pg
