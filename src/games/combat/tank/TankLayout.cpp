/*
 * Turns a map's text rows into a grid of cells and answers geometric questions about it. Parse
 * fills `cells` row by row, and the other methods only read it. Centre and CellOf convert between
 * cells and units, with row 0 at the top and y pointing up. Merge yields cell rectangles, which
 * RectCentre and RectSize turn into units.
 */
#include "TankLayout.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

TankLayout TankLayout::Parse(const std::vector<std::string>& text, float cell, int corner, std::string* problem) {
  TankLayout l;
  // CellOf divides by the cell size, so zero or a negative size is replaced here.
  l.cell = cell > 0 ? cell : 0.6f;
  l.rows = int(text.size());
  l.cols = text.empty() ? 0 : int(text.front().size());
  l.corner = std::max(0, corner);
  std::string why;
  // A problem is reported but does not stop the parse: the caller still gets a filled grid. Just
  // the first problem is kept.
  if (l.rows < 3 || l.cols < 3) why = "needs at least 3 rows of 3 cells";
  l.cells.assign(size_t(std::max(0, l.rows * l.cols)), TankCell::Floor);
  for (int r = 0; r < l.rows; ++r) {
    const std::string& row = text[size_t(r)];
    if (int(row.size()) != l.cols && why.empty())
      why = "row " + std::to_string(r) + " has " + std::to_string(row.size()) + " cells, the first " +
            std::to_string(l.cols);
    for (int c = 0; c < l.cols; ++c) {
      char ch = c < int(row.size()) ? row[size_t(c)] : '.';
      TankCell k = ch == '#'   ? TankCell::Wall
                   : ch == 'x' ? TankCell::Crate
                   : ch == 'w' ? TankCell::Water
                               : TankCell::Floor;
      bool border = r == 0 || c == 0 || r == l.rows - 1 || c == l.cols - 1;
      // With a corner of 5 and 20 columns, columns 0-4 and 15-19 qualify, in the first and last 5
      // rows. Tested before the border, so the corners become bunkers and not wall, whatever the
      // text says.
      bool bunker = (c < l.corner || c >= l.cols - l.corner) && (r < l.corner || r >= l.rows - l.corner);
      if (bunker)
        k = TankCell::Bunker;
      else if (border)
        k = TankCell::Wall;
      l.cells[size_t(r * l.cols + c)] = k;
    }
  }
  if (problem) *problem = why;
  return l;
}

// In a 3 by 3 grid of 0.6 cells, cell (0, 0) lies at (-0.6, 0.6) and cell (1, 1) at the origin.
Vec2 TankLayout::Centre(int c, int r) const {
  return {(float(c) + 0.5f) * cell - float(cols) * cell * 0.5f, float(rows) * cell * 0.5f - (float(r) + 0.5f) * cell};
}

namespace {
// The cell index of grid coordinate `u` (cells from the edge); a point on a line between two cells
// belongs to the one nearer the middle, so mirror-image points always get mirror-image cells.
int CellIndex(float u, int count) {
  float n = std::round(u);
  if (std::fabs(u - n) < 1e-4f) return int(n < float(count) * 0.5f ? n : n - 1);
  return int(std::floor(u));
}
}  // namespace

void TankLayout::CellOf(Vec2 p, int& c, int& r) const {
  c = std::clamp(CellIndex((p.x + float(cols) * cell * 0.5f) / cell, cols), 0, std::max(0, cols - 1));
  r = std::clamp(CellIndex((float(rows) * cell * 0.5f - p.y) / cell, rows), 0, std::max(0, rows - 1));
}

// Greedy: from the first free cell it widens along the row, then extends downwards while whole
// rows match. `used` puts each cell in exactly one rectangle. Rows "##", "##", "#." give a 2 by 2
// block and a single cell.
std::vector<TankLayout::Rect> TankLayout::Merge(TankCell kind) const {
  std::vector<Rect> out;
  std::vector<bool> used(cells.size(), false);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (used[size_t(r * cols + c)] || At(c, r) != kind) continue;
      int c1 = c;
      while (c1 + 1 < cols && At(c1 + 1, r) == kind && !used[size_t(r * cols + c1 + 1)]) ++c1;
      int r1 = r;
      auto rowMatches = [&](int rr) {
        for (int k = c; k <= c1; ++k)
          if (At(k, rr) != kind || used[size_t(rr * cols + k)]) return false;
        return true;
      };
      while (r1 + 1 < rows && rowMatches(r1 + 1)) ++r1;
      for (int rr = r; rr <= r1; ++rr)
        for (int k = c; k <= c1; ++k) used[size_t(rr * cols + k)] = true;
      out.push_back({c, r, c1, r1});
    }
  return out;
}

Vec2 TankLayout::RectCentre(const Rect& q) const { return (Centre(q.c0, q.r0) + Centre(q.c1, q.r1)) * 0.5f; }

Vec2 TankLayout::RectSize(const Rect& q) const {
  // Both ends are inclusive, hence the + 1: columns 2 to 4 are three cells.
  return {float(q.c1 - q.c0 + 1) * cell, float(q.r1 - q.r0 + 1) * cell};
}

}  // namespace pg
