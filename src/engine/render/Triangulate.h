#pragma once
// Ear clipping of simple polygons (convex or concave, either winding, no holes).

#include "core/Vec.h"

#include <span>
#include <vector>

namespace eng {

// Appends triangles as index triples into `polygon` to *out: n - 2 triangles for n >= 3 points.
// A self-intersecting or degenerate outline still gets n - 2 triangles (the leftovers as a fan).
void Triangulate(std::span<const Vec2> polygon, std::vector<int>* out);

// Twice the signed area: positive when the points turn counter-clockwise in a y-up frame.
float SignedArea2(std::span<const Vec2> polygon);

}  // namespace eng
