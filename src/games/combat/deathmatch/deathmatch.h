#pragma once
// The tank deathmatch: its controller, on the tank module's tanks.

#include "TankDeathmatchController.h"

namespace pg {
// The deathmatch module's entry point: its controller, art pieces ("Deathmatch.<name>").
void RegisterDeathmatchModule(eng::Module& m);
}  // namespace pg
