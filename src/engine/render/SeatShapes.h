#pragma once
// Seat shapes: each seat has a shape as well as a colour (Red a circle, Blue a triangle, Green a
// square, Yellow a diamond), so seats stay apart for players who cannot tell the colours. Pieces
// that stand for a seat draw its shape when the shapes are on (one switch for the whole program).

#include "ArtRegistry.h"
#include "Color.h"
#include "Painter.h"

namespace eng::SeatShapes {

enum class Shape { Circle, Triangle, Square, Diamond };

// The shape of seat 0..3 (a bad seat asserts and gives the circle).
Shape Of(int seat);
// The seat whose colour `c` is (alpha ignored), or -1.
int SeatOfColor(Color c);

// Whether pieces draw the shapes; on at start. The options set it from the settings store.
bool Enabled();
void SetEnabled(bool on);

// Draws seat `seat`'s shape centred at `c`, `r` units from centre to its outer points: a white
// face with a dark rim, readable on any colour and in grey. Draws whether or not shapes are on.
void Draw(Painter& p, int seat, Vec2 c, float r, Color face = Palette::White());
// Draws the shape of the seat whose colour `tint` is, when shapes are on and `tint` is a seat's
// colour; true when it drew.
bool DrawFor(Painter& p, Color tint, Vec2 c, float r, Color face = Palette::White());
// A seat's badge piece (a score plate, a lap counter) with the seat's shape on its upper outer
// corner, for pieces drawn in a seat's colour: m.Art("Badge", SeatShapes::OnCorner(Badge)).
ArtFn OnCorner(ArtFn piece);

}  // namespace eng::SeatShapes
