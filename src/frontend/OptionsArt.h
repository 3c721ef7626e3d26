#pragma once
// The options' icons as art pieces: "Menu.IconSound", "Menu.IconSoundOff", "Menu.IconVibrate",
// "Menu.IconVibrateOff", "Menu.IconGear", "Menu.IconClose". White glyphs (or the tint) with a dark
// outline, for button faces.

#include "engine/engine.h"

namespace pg {

// Adds the icons to the front end's module.
void RegisterOptionsArt(eng::Module& m);

}  // namespace pg
