#include "SumoGameController.h"

#include "SumoPlayer.h"
#include "games/combat/water/Water2D.h"

#include <cmath>

namespace pg {
using namespace eng;

void SumoGameController::Start() {
  MatchController::Start();
  // The ring's platform stands over the middle of the swells: what it hides is not drawn. The
  // swells rise well under a unit above their rest level.
  GameObject* arena = World::Current()->Find("Arena");
  ArtRenderer* art = arena ? arena->GetComponent<ArtRenderer>() : nullptr;
  if (!art) return;
  const float radius = std::fabs(art->size.x * arena->transform.lossyScale().x) * 0.5f - 0.1f;
  for (Water2D* w : World::Current()->FindObjectsOfType<Water2D>())
    w->HideUnder(arena->transform.position().xy(), radius, 1.0f);
}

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
