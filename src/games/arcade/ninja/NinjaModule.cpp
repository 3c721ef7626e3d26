/*
 * Adds the brawl's script types, art and clips to one engine module, through each one's own
 * registration function.
 */
#include "NinjaArt.h"
#include "NinjaClips.h"
#include "ninja.h"

namespace pg {

void RegisterNinjaModule(eng::Module& m) {
  NinjaGameController::Register(m);
  NinjaScript::Register(m);
  PartScript::Register(m);
  WooshScript::Register(m);
  ChildScript::Register(m);
  ShurikanScript::Register(m);
  art::RegisterNinjaArt(m);
  RegisterNinjaClips(m);
}

}  // namespace pg
