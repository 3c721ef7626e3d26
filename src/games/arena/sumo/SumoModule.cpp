/*
 * Registers the sumo match controller and wrestler types, then their art and sounds.
 */
#include "SumoArt.h"
#include "SumoClips.h"
#include "sumo.h"

namespace pg {

void RegisterSumoModule(eng::Module& m) {
  SumoGameController::Register(m);
  SumoPlayer::Register(m);
  art::RegisterSumoArt(m);
  RegisterSumoClips(m);
}

}  // namespace pg
