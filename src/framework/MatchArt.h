#pragma once
// The match screen's pieces: win and draw banners, the start countdown and the end buttons' icons,
// registered as "Game.<name>". The crown and star shapes are shared with the scoreboard's pieces.

#include "engine/engine.h"

namespace pg::art {

// A gold crown filling `s` (local units), centred at the origin.
void CrownShape(eng::Painter& p, eng::Vec2 s, eng::Color gold);
// A five-pointed star of radius `r` with outline `line`.
void StarShape(eng::Painter& p, float r, eng::Color gold, float line);

// Registers the match screen's pieces with `m`.
void RegisterMatchArt(eng::Module& m);

}  // namespace pg::art
