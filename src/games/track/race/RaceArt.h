#pragma once
// The race's art pieces and the drawing helpers the track shares. Private to the folder.

#include "engine/engine.h"

#include <cstdint>

namespace pg::raceart {

// Registers "Race.Car", "Race.CarFlash", "Race.SpeedPad", "Race.FinishLine", "Race.Checkpoint",
// "Race.LapBadge" and "Race.CarExplosion".
void Register(eng::Module& m);

using eng::art::Hash;
using eng::art::Range;

}  // namespace pg::raceart
