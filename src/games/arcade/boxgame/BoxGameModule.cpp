/*
 * Gathers the box game's registrations: both behaviours, the art and the sounds.
 */
#include "BoxArt.h"
#include "BoxClips.h"
#include "boxgame.h"

namespace pg {

void RegisterBoxGameModule(eng::Module& m) {
  BoxGameController::Register(m);
  Boxplayer::Register(m);
  art::RegisterBoxArt(m);
  RegisterBoxClips(m);
}

}  // namespace pg
