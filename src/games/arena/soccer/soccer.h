#pragma once
// The soccer game, and the one-axis paddle other games drive their cars and mallets with.

#include "BallPlayerscript.h"
#include "BallScript.h"
#include "PlayerBoundary.h"
#include "SoccerGameController.h"
#include "SoccerGoalCelebration.h"
#include "SoccerPlayer.h"
#include "SoccerRules.h"

namespace pg {
// The soccer module's entry point: its behaviour types, art pieces ("Soccer.<name>") and clips.
void RegisterSoccerModule(eng::Module& m);
}  // namespace pg
