#pragma once
// A tank map's grid of cells, read from its layout rows (top row first), with the border and the
// four corner bunkers always closed. The arena builds its colliders from it and the menu draws
// the map's thumbnail from it.

#include "engine/engine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pg {

enum class TankCell : uint8_t { Floor, Wall, Bunker, Crate, Water };

struct TankLayout {
  int cols = 0, rows = 0;
  float cell = 0.6f;  // units
  int corner = 5;     // bunker side, cells
  std::vector<TankCell> cells;

  // Reads `rows` ('#' wall, 'x' crate, 'w' water, anything else floor). Rows shorter than the
  // first are padded with floor; `problem` (when given) says what was wrong, "" when nothing.
  static TankLayout Parse(const std::vector<std::string>& rows, float cell, int corner, std::string* problem = nullptr);

  bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < cols && r < rows; }
  TankCell At(int c, int r) const { return Inside(c, r) ? cells[size_t(r * cols + c)] : TankCell::Wall; }
  bool Solid(int c, int r) const { return At(c, r) != TankCell::Floor; }
  // Centre of a cell, units, the grid centred on the origin.
  eng::Vec2 Centre(int c, int r) const;
  // The cell holding `p` (clamped into the grid); on a line between cells, the one nearer the middle.
  void CellOf(eng::Vec2 p, int& c, int& r) const;
  eng::Vec2 Size() const { return {float(cols) * cell, float(rows) * cell}; }

  struct Rect {
    int c0, r0, c1, r1;  // inclusive cells
  };
  // Cells of `kind` merged into few rectangles (runs along rows, stacked where they match).
  std::vector<Rect> Merge(TankCell kind) const;
  eng::Vec2 RectCentre(const Rect& q) const;
  eng::Vec2 RectSize(const Rect& q) const;
};

}  // namespace pg
