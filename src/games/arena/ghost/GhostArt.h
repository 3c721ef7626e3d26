#pragma once
// The ghost game's pieces, registered as "Ghost.<name>".

#include "engine/engine.h"

namespace pg::art {
void RegisterGhostArt(eng::Module& m);
}  // namespace pg::art
