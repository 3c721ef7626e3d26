#pragma once
// Ground, road and scenery of the track themes. Private to the folder.

#include "engine/engine.h"

#include <vector>

namespace pg::trackart {

enum class Theme { Meadow = 0, Desert, Snow, Autumn, Tropical, City, Count };

struct Palette {
  eng::Color ground, groundStripe, speck, verge, vergeDark, asphalt, asphaltLight, kerbA, kerbB, wall, wallAccent,
      edgeLine;
};

// The theme's colours; an unknown theme reads as the meadow.
const Palette& Colours(Theme t);
Theme ThemeOf(int index);

// One piece of scenery off the road.
struct Decor {
  eng::Vec2 at;
  float radius;  // footprint, world units
  int kind;      // theme-specific look
  int seed;
};

// How big the scenery of a theme is (its footprint radius), by kind drawn from `seed`.
Decor MakeDecor(Theme t, eng::Vec2 at, int seed);
// The ground over the rectangle of half size `half`, with its stripes and specks.
void DrawGround(eng::Painter& p, Theme t, eng::Vec2 half);
void DrawDecor(eng::Painter& p, Theme t, const Decor& d, float time);

}  // namespace pg::trackart
