#pragma once
// The ghost game's own sounds, registered as "Ghost.<name>".

#include "engine/engine.h"

namespace pg {
void RegisterGhostClips(eng::Module& m);
}  // namespace pg
