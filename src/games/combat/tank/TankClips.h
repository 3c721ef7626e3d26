#pragma once
// The tank sounds ("Tank.Engine", "Tank.Laser", ...).

#include "engine/engine.h"

namespace pg {
void RegisterTankClips(eng::Module& m);
}  // namespace pg
