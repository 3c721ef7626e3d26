/*
 * Registers the air hockey behaviours, art and sounds with the engine module, in one call.
 */
#include "HockeyArt.h"
#include "HockeyClips.h"
#include "airhockey.h"

namespace pg {

void RegisterAirHockeyModule(eng::Module& m) {
  HockeyGameController::Register(m);
  HockeyMallet::Register(m);
  HockeyPuck::Register(m);
  HockeyGoal::Register(m);
  art::RegisterHockeyArt(m);
  RegisterHockeyClips(m);
}

}  // namespace pg
