#pragma once
// Registration of the front end's art pieces, one function per group. Private to the folder.

#include "engine/engine.h"

namespace pg::art {
void RegisterMenuArt(eng::Module& m);  // backdrop, buttons, player count, bots, modes, icons, logo
void RegisterCardArt(eng::Module& m);  // one game card per game, tournament cards
void RegisterMapArt(eng::Module& m);   // map cards of the run, race and tank panels
}  // namespace pg::art
