#pragma once
// The air hockey clips ("Hockey.Hit", "Hockey.Wall", "Hockey.Goal", "Hockey.Serve").

#include "engine/engine.h"

namespace pg {
void RegisterHockeyClips(eng::Module& m);
}  // namespace pg
