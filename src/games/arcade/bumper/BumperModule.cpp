/*
 * Registers the bumper game's behaviours, art and clips, after requiring the soccer module they
 * build on.
 */
#include "BumperArt.h"
#include "BumperClips.h"
#include "bumper.h"

namespace pg {

void RegisterBumperModule(eng::Module& m) {
  m.Require("soccer");
  BumperCarGameController::Register(m);
  MetalBallScript::Register(m);
  art::RegisterBumperArt(m);
  RegisterBumperClips(m);
}

}  // namespace pg
