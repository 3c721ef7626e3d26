#pragma once
// The bumper-car sounds ("Bumper.Clank1", "Bumper.Bump", ...).

#include "engine/engine.h"

namespace pg {
void RegisterBumperClips(eng::Module& m);
}  // namespace pg
