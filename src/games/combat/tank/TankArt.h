#pragma once
// The tank pieces ("Tank.<name>"): the tank's hull, turrets, shield and carried flag, shells and
// laser bolts, craters, explosions, wrecks, the plane and its boxes, crates, map turrets, the
// corner displays, the menu card and the map thumbnails; and the drawing of a map's layout.

#include "TankLayout.h"

#include "engine/engine.h"

#include <string>

namespace pg::tankart {

// The map's ground, water, walls and corner bunkers (world units, centred). `thumbnail` leaves out
// the fine detail.
void DrawLayout(eng::Painter& p, const TankLayout& layout, int theme, float time, bool thumbnail);

// A hull facing +x, `len` long; the treads have rolled `treadLeft` and `treadRight` units.
void DrawHull(eng::Painter& p, eng::Color body, float len, float treadLeft, float treadRight);
// A gun turret on the hull's centre; `recoil` 0..1 pulls the barrel back, `flash` 0..1 lights the muzzle.
void DrawTurret(eng::Painter& p, eng::Color body, float len, float recoil, float flash, bool laser);
// A whole tank facing +x, for cards and thumbnails.
void DrawTank(eng::Painter& p, eng::Color body, float len, float time);

// A thumbnail of the map scene `scene` (its layout, bases, flags, spawn lights, turrets and tanks)
// filling a `size` window (pixels, y up) with rounded corners; a plain ground when it cannot be read.
void DrawMapPreview(eng::Painter& p, eng::Vec2 size, float time, const std::string& scene);

void Register(eng::Module& m);

}  // namespace pg::tankart
