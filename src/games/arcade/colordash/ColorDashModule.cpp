/*
 * Registers the color dash component types, art and sounds with the engine module it is given.
 */
#include "ColorDashClips.h"
#include "colordash.h"

namespace pg {

void RegisterColorDashModule(eng::Module& m) {
  ColorGameController::Register(m);
  ColorPlayer::Register(m);
  RocketScript::Register(m);
  BoxLifeTime::Register(m);
  art::RegisterColorDashArt(m);
  RegisterColorDashClips(m);
}

}  // namespace pg
