#pragma once
// The bomber sounds, registered as "Bomber.<name>": the fuse hiss, the blast, a clang off a roller.

#include "engine/engine.h"

namespace pg {
void RegisterBomberClips(eng::Module& m);
}  // namespace pg
