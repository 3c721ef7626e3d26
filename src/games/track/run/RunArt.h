#pragma once
// The run's look: runners, course pieces in four themes, saws, pads, start and finish, backdrop
// layers, effects, the menu card and the map thumbnails ("Run.<name>").

#include "RunLayout.h"

#include "engine/engine.h"

namespace pg::runart {

struct Theme {
  eng::Color skyTop, skyBottom;    // behind everything
  eng::Color far, farShade;        // the far backdrop layer
  eng::Color cloud;                // the near backdrop layer
  eng::Color soil, soilDark;       // floor, ceiling and walls
  eng::Color surface, surfaceLit;  // the face runners stand on
};
// 0 meadow, 1 canyon, 2 ice, 3 night works (others wrap round).
const Theme& ThemeOf(int theme);

// A course piece (RunCourse's kinds: 0 floor, 1 ceiling, 2 wall, 3 spikes, 4 zapper, 5 bump) in
// world units; only [lo, hi] of x needs drawing.
void DrawPiece(eng::Painter& p, const Theme& th, int kind, eng::Vec2 centre, eng::Vec2 size, int seed, float time,
               float lo, float hi);

// A runner `h` tall with its feet at `feet`: pose 0 standing, 1 running, 2 airborne; `phase` in
// seconds drives the stride.
void DrawRunner(eng::Painter& p, eng::Vec2 feet, float h, eng::Color body, int pose, float phase);

// The whole course of `layout` squeezed into a box of `size` (local units, centred), with the
// runners' start on the left: the menu's thumbnail of a map.
void DrawCourseMiniature(eng::Painter& p, const RunLayout& layout, eng::Vec2 size, float time);

void RegisterRunArt(eng::Module& m);

}  // namespace pg::runart
