#include "SumoGameController.h"

#include "SumoPlayer.h"

namespace pg {

void SumoGameController::SetBot(eng::GameObject& player, bool bot) {
  if (auto* s = player.GetComponent<SumoPlayer>()) s->IsAIPlayer = bot;
}

void SumoGameController::SetMove(eng::GameObject& player, bool move) {
  if (auto* s = player.GetComponent<SumoPlayer>()) s->IsSMove = move;
}

void SumoGameController::Register(eng::Module& m) {
  MatchController::Fields(m.Type<SumoGameController>("SumoGameController"));
}

}  // namespace pg
