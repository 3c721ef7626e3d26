#pragma once
// The sea battle: slingshot cannons on the shore sink ships of the four colours for a minute.

#include "CannonBallScript.h"
#include "SeaAim.h"
#include "SeaAimGuide.h"
#include "SeaBattleController.h"
#include "SeaBattlePlayer.h"
#include "SharkScript.h"
#include "ShipSpawner.h"

namespace pg {
// The sea battle module's entry point: its behaviour types, art pieces ("Sea.<name>") and clips.
void RegisterSeaModule(eng::Module& m);
}  // namespace pg
