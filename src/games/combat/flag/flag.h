#pragma once
// Tank capture the flag: its controller and seat tables, on the tank module's tanks.

#include "FlagGameController.h"
#include "FlagRules.h"

namespace pg {
// The flag module's entry point: its controller and art pieces ("Flag.<name>").
void RegisterFlagModule(eng::Module& m);
}  // namespace pg
