/*
 * Registers the chicken game's components, art and sound clips with one engine module, after
 * requiring "sensors" from it.
 */
#include "ChickenArt.h"
#include "ChickenClips.h"
#include "chicken.h"

namespace pg {

void RegisterChickenModule(eng::Module& m) {
  m.Require("sensors");
  ChickenGameController::Register(m);
  ChikkenPlayer::Register(m);
  ChikkenCreator::Register(m);
  ChikkenSpawner::Register(m);
  MyChikkenScript::Register(m);
  CarSpawner::Register(m);
  StreetCarScript::Register(m);
  CarHorn::Register(m);
  art::RegisterChickenArt(m);
  RegisterChickenClips(m);
}

}  // namespace pg
