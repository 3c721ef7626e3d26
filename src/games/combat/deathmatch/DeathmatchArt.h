#pragma once
// The deathmatch pieces ("Deathmatch.<name>"): the kill badge, the clock plate, the menu card and
// the map thumbnails.

#include "engine/engine.h"

namespace pg::deathmatchart {
void Register(eng::Module& m);
}  // namespace pg::deathmatchart
