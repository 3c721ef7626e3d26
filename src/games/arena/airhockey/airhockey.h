#pragma once
// Air hockey: a mallet per seat on a frictionless table, two teams, first to seven goals.

#include "HockeyGameController.h"
#include "HockeyMallet.h"
#include "HockeyPuck.h"

namespace pg {
// The air hockey module's entry point: its behaviour types, art pieces ("Hockey.<name>") and clips.
void RegisterAirHockeyModule(eng::Module& m);
}  // namespace pg
