#pragma once
// The race's art pieces and the drawing helpers the track shares. Private to the folder.

#include "engine/engine.h"

#include <cstdint>

namespace pg::raceart {

// Registers "RaceCar", "RaceCarFlash", "SpeedPad", "FinishLine", "Checkpoint", "LapBadge" and
// "CarExplosion" with the built-in art (once).
void Register();

using eng::art::Hash;
using eng::art::Range;

}  // namespace pg::raceart
