#pragma once
// The options' icons as art pieces: "IconSound", "IconSoundOff", "IconVibrate", "IconVibrateOff",
// "IconGear", "IconClose". White glyphs (or the tint) with a dark outline, for button faces.

namespace pg {

// Adds the icons to the built-in art registry; safe to call more than once.
void RegisterOptionsArt();

}  // namespace pg
