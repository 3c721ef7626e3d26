#pragma once
// The race clips ("Race.Engine").

#include "engine/engine.h"

namespace pg {
void RegisterRaceClips(eng::Module& m);
}  // namespace pg
