#pragma once
// The sumo game: wrestlers on a ring in the water, last one standing.

#include "SumoGameController.h"
#include "SumoPlayer.h"

namespace pg {
// The sumo module's entry point: its behaviour types, art pieces ("Sumo.<name>") and clips.
void RegisterSumoModule(eng::Module& m);
}  // namespace pg
