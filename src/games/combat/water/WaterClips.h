#pragma once
// The water's entry sounds ("Water.Splash1" to "Water.Splash3").

#include "engine/engine.h"

namespace pg {
void RegisterWaterClips(eng::Module& m);
}  // namespace pg
