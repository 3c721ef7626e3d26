#pragma once
// The sea battle's art pieces ("Sea.Ship", "Sea.Slingshot", ...).

#include "engine/engine.h"

namespace pg::art {
void RegisterSeaArt(eng::Module& m);
}  // namespace pg::art
