#pragma once
// Registration of the front end's art pieces, one function per group. Private to the folder.

namespace eng {
class ArtRegistry;
}

namespace pg::art {
void RegisterMenuArt(eng::ArtRegistry& r);  // backdrop, buttons, player count, bots, modes, icons, logo
void RegisterCardArt(eng::ArtRegistry& r);  // one game card per game, tournament cards
void RegisterMapArt(eng::ArtRegistry& r);   // map cards of the run, race and tank panels
}  // namespace pg::art
