#pragma once
// The box game pieces, registered as "Box.<name>".

#include "engine/engine.h"

namespace pg::art {
void RegisterBoxArt(eng::Module& m);
}  // namespace pg::art
