#pragma once
// Registration of the built-in art pieces, one function per group. Private to the folder.

namespace eng {
class ArtRegistry;
namespace art {
void RegisterSumo(ArtRegistry& r);     // arena, water, ice, wrestler
void RegisterEffects(ArtRegistry& r);  // splashes, shards, confetti
void RegisterHud(ArtRegistry& r);      // panels, buttons, banners, countdown, seat controls, icons
}  // namespace art
}  // namespace eng
