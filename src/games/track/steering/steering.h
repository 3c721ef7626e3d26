#pragma once
// Movement pieces for bots and moving things of any scene: the steering behaviour, the mallet bot
// of table games, and paths with their followers.

#include "AiScript.h"
#include "AiSteer.h"
#include "MoveOnPath.h"
#include "MoveOnPathScript.h"
#include "SteeringBody.h"
#include "TransformPathScript.h"

namespace pg {
// The steering module's entry point.
void RegisterSteeringModule(eng::Module& m);
}  // namespace pg
