/*
 * Declares the modules this game requires, then registers its components, art and sounds under one
 * module.
 */
#include "GhostArt.h"
#include "GhostClips.h"
#include "ghost.h"

namespace pg {

void RegisterGhostModule(eng::Module& m) {
  m.Require("steering");
  m.Require("colordash");
  GhostGameController::Register(m);
  GhostAiPlayer::Register(m);
  StickmanFlee::Register(m);
  art::RegisterGhostArt(m);
  RegisterGhostClips(m);
}

}  // namespace pg
