#pragma once
// The framework's sound clips ("Game.Click", "Game.Music", ...).

#include "engine/engine.h"

namespace pg {
void RegisterGameClips(eng::Module& m);
}  // namespace pg
