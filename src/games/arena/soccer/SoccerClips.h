#pragma once
// The soccer sounds ("Soccer.Kick1", "Soccer.Kick2", "Soccer.Goal").

#include "engine/engine.h"

namespace pg {
void RegisterSoccerClips(eng::Module& m);
}  // namespace pg
