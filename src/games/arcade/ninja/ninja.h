#pragma once
// The ninja brawl: ragdoll fighters of Box2D bodies and hinges, steered by the head.

#include "ChildScript.h"
#include "NinjaGameController.h"
#include "NinjaScript.h"
#include "PartScript.h"
#include "ShurikanScript.h"
#include "WooshScript.h"

namespace pg {
void RegisterNinjaModule(eng::Module& m);
}  // namespace pg
