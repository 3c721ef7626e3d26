#pragma once
// The bomber: figures dodge bomb groups that drop with ever shorter fuses; the last one standing wins.

#include "BombGameController.h"
#include "BombPlayer.h"
#include "HazardAnimationScript.h"
#include "HazardGroupScript.h"
#include "HazardTrigger.h"

namespace pg {
void RegisterBomberModule(eng::Module& m);
}  // namespace pg
