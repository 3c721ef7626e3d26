/*
 * Asks for the steering module first, because HazardTrigger releases a path mover from it, then
 * registers behaviours, art and clips.
 */
#include "BomberArt.h"
#include "BomberClips.h"
#include "bomber.h"

namespace pg {

void RegisterBomberModule(eng::Module& m) {
  m.Require("steering");
  BombGameController::Register(m);
  BombPlayer::Register(m);
  HazardGroupScript::Register(m);
  HazardAnimationScript::Register(m);
  HazardTrigger::Register(m);
  art::RegisterBomberArt(m);
  RegisterBomberClips(m);
}

}  // namespace pg
