#pragma once
// The tank: the tank battle's controller, the person's and the bot's tank, shots, craters, turrets,
// the bonus plane, the arena built from a map's layout, and the art the deathmatch and the flag
// game share with the battle.

#include "BooletScript.h"
#include "HoleScript.h"
#include "PlaneScript.h"
#include "TankAI.h"
#include "TankArena.h"
#include "TankArt.h"
#include "TankBase.h"
#include "TankGameController.h"
#include "TankLayout.h"
#include "TankMatch.h"
#include "TankPilot.h"
#include "TankRenderer.h"
#include "TankRules.h"
#include "TankScript.h"
#include "TurrelScript.h"

namespace pg {
// The tank module's entry point: its behaviour types, art pieces ("Tank.<name>") and clips.
void RegisterTankModule(eng::Module& m);
}  // namespace pg
