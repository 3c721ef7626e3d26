#pragma once
// The race's art pieces and the drawing helpers the track shares. Private to the folder.

#include "engine/engine.h"

#include <cstdint>

namespace pg::raceart {

// Registers "Race.Car", "Race.CarFlash", "Race.SpeedPad", "Race.FinishLine", "Race.Checkpoint",
// "Race.LapBadge", "Race.CarExplosion", the menu card "Race.Card" and the map thumbnails "Race.Map".
void Register(eng::Module& m);
// The menu's map card window of race map `value` (pixels, y up): that map's own road and theme.
void MapCard(eng::Painter& p, const eng::ArtParams& a);

using eng::art::Hash;
using eng::art::Range;

}  // namespace pg::raceart
