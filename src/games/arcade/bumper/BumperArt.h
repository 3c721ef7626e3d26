#pragma once
// The bumper-car art pieces ("Bumper.Arena", "Bumper.Car", ...).

#include "engine/engine.h"

namespace pg::art {
void RegisterBumperArt(eng::Module& m);
}  // namespace pg::art
