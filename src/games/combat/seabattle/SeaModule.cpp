/*
 * One call adds the sea battle's six behaviour types, then its art, then its sounds to the given
 * module.
 */
#include "SeaArt.h"
#include "SeaClips.h"
#include "seabattle.h"

namespace pg {

void RegisterSeaModule(eng::Module& m) {
  SeaBattleController::Register(m);
  SeaBattlePlayer::Register(m);
  CannonBallScript::Register(m);
  ShipSpawner::Register(m);
  SharkScript::Register(m);
  SeaAimGuide::Register(m);
  art::RegisterSeaArt(m);
  RegisterSeaClips(m);
}

}  // namespace pg
