#pragma once
// The bumper-car game: cars on the soccer module's one-axis paddle, metal balls, five lives a seat.

#include "BumperCarGameController.h"
#include "BumperRules.h"
#include "MetalBallScript.h"

namespace pg {
// The bumper module's entry point: its behaviour types, art pieces ("Bumper.<name>") and clips.
void RegisterBumperModule(eng::Module& m);
}  // namespace pg
