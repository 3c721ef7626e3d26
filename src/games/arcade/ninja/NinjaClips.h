#pragma once
// The ninja sounds, registered as "Ninja.<name>".

#include "engine/engine.h"

namespace pg {
void RegisterNinjaClips(eng::Module& m);
}  // namespace pg
