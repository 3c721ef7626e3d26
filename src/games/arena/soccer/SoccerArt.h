#pragma once
// The soccer art pieces ("Soccer.Field", "Soccer.Player", ...).

#include "engine/engine.h"

namespace pg::art {
void RegisterSoccerArt(eng::Module& m);
// The ball of `radius` with its patches turned by `roll`, and its shadow.
void DrawSoccerBall(eng::Painter& p, float radius, const eng::Quat& roll);
}  // namespace pg::art
