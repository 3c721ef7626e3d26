#pragma once
// The bomber pieces, registered as "Bomber.<name>".

#include "engine/engine.h"

namespace pg::art {
void RegisterBomberArt(eng::Module& m);
}  // namespace pg::art
