/*
 * Registers the flag controller and art on a module that requires the tank module.
 */
#include "FlagArt.h"
#include "flag.h"

namespace pg {

void RegisterFlagModule(eng::Module& m) {
  m.Require("tank");
  FlagGameController::Register(m);
  flagart::Register(m);
}

}  // namespace pg
