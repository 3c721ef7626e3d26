#pragma once
// The sea battle's sounds: the rope stretching, two shots, reloading and a ship going down.

#include "engine/engine.h"

namespace pg {
void RegisterSeaClips(eng::Module& m);
}  // namespace pg
