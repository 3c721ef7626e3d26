#pragma once
// The sumo art pieces ("Sumo.Arena", "Sumo.Wrestler", ...).

#include "engine/engine.h"

namespace pg::art {
void RegisterSumoArt(eng::Module& m);
}  // namespace pg::art
