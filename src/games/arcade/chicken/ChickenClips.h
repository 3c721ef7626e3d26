#pragma once
// The street games' clips: three car horns, a chicken's cluck and squawk, and the coop's welcome
// ("Chicken.Horn1", ...).

#include "engine/engine.h"

namespace pg {
void RegisterChickenClips(eng::Module& m);
}  // namespace pg
