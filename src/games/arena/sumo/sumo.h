#pragma once
// The sumo game.

#include "SumoGameController.h"
#include "SumoPlayer.h"

namespace pg {
void RegisterSumoTypes();
}  // namespace pg
