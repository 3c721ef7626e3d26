#pragma once
// The flag game's pieces ("Flag.<name>"): the team flags, the bases, the spawn doors, the menu
// card and the map thumbnails.

#include "engine/engine.h"

namespace pg::flagart {
void Register(eng::Module& m);
}  // namespace pg::flagart
