#pragma once
// The pieces both street games draw ("Chicken.Car", "Chicken.Street", "Chicken.Walker",
// "Chicken.WalkerDown"), and the same drawings for menu cards and other pieces.

#include "engine/engine.h"

#include <span>

namespace pg::art {

void RegisterStreetArt(eng::Module& m);

// A car seen from above, nose along +y, `size` = (width, length); kinds: 0 sedan, 1 hatchback,
// 2 van, 3 pickup, 4 bus, 5 taxi, 6 police car, 7 tractor, 8 sports car, 9 box truck.
void DrawCar(eng::Painter& p, eng::Vec2 size, int kind, eng::Color paint, float time);
// A walker `size` across facing +y; variant: +1 carrying, +2 the robber's look.
void DrawWalker(eng::Painter& p, float size, eng::Color seat, int variant, bool walking, float time);
// A street along y, `size` = (width, length), with `lanes` lanes; `city` for curbs and a crossing.
void DrawStreet(eng::Painter& p, eng::Vec2 size, int lanes, bool city);

// A small convex polygon with an outline straddling its edges, as two fills (the outline's colour
// grown by half its width, then the fill shrunk by as much): fewer triangles than a fill and a
// stroke, for pieces that move.
void OutlinedConvex(eng::Painter& p, std::span<const eng::Vec2> points, eng::Color fill, float outline,
                    eng::Color line = eng::Palette::Outline());

}  // namespace pg::art
