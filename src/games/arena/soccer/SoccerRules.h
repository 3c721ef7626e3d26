#pragma once
// The soccer and paddle rules that need no scene, as plain functions.

#include "engine/engine.h"

namespace pg::soccer {

// A bot's speed for one physics step: between `top` times a factor drawn from 0.5 to 1, and `top`.
float BotSpeed(float top);

// Facing of a person's player for a stick (degrees about z; 0 = up): its up axis points along it.
float StickAngle(eng::Vec2 stick);

// How a player at `player` goes for the ball at `ball` to send it towards `goal`, `reach` being
// the distance between the two centres when they touch: round the ball when it stands on the
// goal's side of it, behind the ball when it is off the line, and through the ball once lined up.
// `lineUp` is how far off the line (in reaches) a player still walks through the ball.
enum class Approach { Round, Behind, Through };
Approach ChooseApproach(eng::Vec2 player, eng::Vec2 ball, eng::Vec2 goal, float reach, float lineUp = 0.35f);
// Where that way of going for the ball leads now.
eng::Vec2 ApproachTarget(Approach way, eng::Vec2 player, eng::Vec2 ball, eng::Vec2 goal, float reach);
// Both at once: where to walk now.
eng::Vec2 ApproachPoint(eng::Vec2 player, eng::Vec2 ball, eng::Vec2 goal, float reach, float lineUp = 0.35f);

// `v` mirrored about a surface with unit normal `n`.
eng::Vec2 Reflect(eng::Vec2 v, eng::Vec2 n);

}  // namespace pg::soccer
