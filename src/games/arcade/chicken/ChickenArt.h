#pragma once
// The chicken crossing's art pieces ("Chicken.Coop", "Chicken.Chicken", ...) with the street pieces
// both street games share.

#include "engine/engine.h"

namespace pg::art {

void RegisterChickenArt(eng::Module& m);
// The money bag of the score badge, `radius` across its belly.
void DrawMoneyBagIcon(eng::Painter& p, eng::Vec2 centre, float radius);

}  // namespace pg::art
