#pragma once
// The ghost game of tag: stickmen flee, caught ones come back as ghosts; the last stickman wins.

#include "GhostAiPlayer.h"
#include "GhostGameController.h"
#include "StickmanFlee.h"

namespace pg {
void RegisterGhostModule(eng::Module& m);
}  // namespace pg
