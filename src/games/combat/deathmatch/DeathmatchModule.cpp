/*
 * Brings in the tank module, then registers the controller and art.
 */
#include "DeathmatchArt.h"
#include "deathmatch.h"

namespace pg {

void RegisterDeathmatchModule(eng::Module& m) {
  m.Require("tank");
  TankDeathmatchController::Register(m);
  deathmatchart::Register(m);
}

}  // namespace pg
