#pragma once
// The scoreboard's and the draw panels' art pieces ("Tour.<name>"). Private to the folder.

#include "engine/engine.h"

namespace pg {
void RegisterTournamentArt(eng::Module& m);
}  // namespace pg
