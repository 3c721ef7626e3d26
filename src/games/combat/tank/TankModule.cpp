/*
 * Registers the tank game's component types, art and sounds with the engine module, so that scenes
 * can name them.
 */
#include "TankClips.h"
#include "tank.h"

namespace pg {
using namespace eng;

void RegisterTankModule(Module& m) {
  m.Require("sensors");
  TankGameController::Register(m);
  TankScript::Register(m);
  TankAI::Register(m);
  BooletScript::Register(m);
  HoleScript::Register(m);
  TurrelScript::Register(m);
  PlaneScript::Register(m);
  TankRenderer::Register(m);
  TankTrail::Register(m);
  // The arena's fields are listed right here, unlike the types above, which register themselves. A
  // scene field has to be in this list to be filled.
  m.Type<TankArena>("TankArena")
      .Field("Layout", &TankArena::Layout)
      .Field("Theme", &TankArena::Theme)
      .Field("Cell", &TankArena::Cell)
      .Field("CornerCells", &TankArena::CornerCells)
      .Field("CratePrefab", &TankArena::CratePrefab)
      .Field("sortingOrder", &TankArena::sortingOrder);
  tankart::Register(m);
  RegisterTankClips(m);
}

}  // namespace pg
