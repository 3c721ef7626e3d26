#pragma once
// The air hockey art pieces ("Hockey.Table", "Hockey.Mallet", ...).

#include "engine/engine.h"

namespace pg::art {
void RegisterHockeyArt(eng::Module& m);
}  // namespace pg::art
