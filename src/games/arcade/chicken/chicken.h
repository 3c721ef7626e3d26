#pragma once
// Chicken crossing: walkers cross streets of passing cars to carry chickens home. Its walker, homes
// and traffic serve the bank robbery too.

#include "CarHorn.h"
#include "CarSpawner.h"
#include "ChickenGameController.h"
#include "ChikkenCreator.h"
#include "ChikkenPlayer.h"
#include "ChikkenSpawner.h"
#include "KnockDown.h"
#include "MyChikkenScript.h"
#include "PickupSpawner.h"
#include "StreetCarScript.h"
#include "StreetHome.h"
#include "StreetMatch.h"

namespace pg {
// The chicken module's entry point: its behaviour types, art pieces ("Chicken.<name>") and clips.
void RegisterChickenModule(eng::Module& m);
}  // namespace pg
