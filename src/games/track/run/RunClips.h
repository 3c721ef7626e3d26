#pragma once
// The run's sounds ("Run.<name>"): flips up and down, the pad dash, a removal and the finish.

#include "engine/engine.h"

namespace pg {
void RegisterRunClips(eng::Module& m);
}  // namespace pg
