#pragma once
// The sumo clips ("Sumo.Ice1", "Sumo.Ice2", "Sumo.Splash").

#include "engine/engine.h"

namespace pg {
void RegisterSumoClips(eng::Module& m);
}  // namespace pg
