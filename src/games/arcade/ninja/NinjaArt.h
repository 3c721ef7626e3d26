#pragma once
// The ninja pieces, registered as "Ninja.<name>". Body parts take their seat colour in the tint;
// variant 1 draws a part as the white flash of a hit.

#include "engine/engine.h"

namespace pg::art {
void RegisterNinjaArt(eng::Module& m);
}  // namespace pg::art
