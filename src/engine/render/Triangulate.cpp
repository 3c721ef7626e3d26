#include "Triangulate.h"

#include <cassert>

namespace eng {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on an edge count as inside, so a reflex vertex touching the ear blocks it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float SignedArea2(std::span<const Vec2> polygon) {
  float area = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    Vec2 p = polygon[i], q = polygon[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  return area;
}

void Triangulate(std::span<const Vec2> polygon, std::vector<int>* out) {
  assert(out);
  int n = int(polygon.size());
  if (n < 3) return;
  // Work on a counter-clockwise ring of indices so "convex" means a left turn.
  std::vector<int> ring(n);
  bool ccw = SignedArea2(polygon) >= 0;
  for (int i = 0; i < n; ++i) ring[i] = ccw ? i : n - 1 - i;

  // Walk the ring clipping ears; a whole lap without an ear means the outline is not simple.
  int i = 0, misses = 0;
  while (ring.size() > 3) {
    int m = int(ring.size());
    i %= m;
    int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
    Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    float turn = Cross(a, b, c);
    bool ear = turn >= 0;
    if (turn > 0) {
      for (int j = 0; j < m && ear; ++j) {
        int k = ring[j];
        if (k == ia || k == ib || k == ic) continue;
        Vec2 p = polygon[k];
        if (p == a || p == b || p == c) continue;  // duplicated points do not block
        if (InTriangle(p, a, b, c)) ear = false;
      }
    }
    // A collinear vertex (turn == 0) is clipped as a zero-area ear: it adds nothing visible
    // and keeps the count at n - 2.
    if (ear) {
      out->insert(out->end(), {ia, ib, ic});
      ring.erase(ring.begin() + i);
      misses = 0;
    } else if (++misses > m) {
      for (size_t f = 1; f + 1 < ring.size(); ++f) out->insert(out->end(), {ring[0], ring[f], ring[f + 1]});
      return;
    } else {
      ++i;
    }
  }
  out->insert(out->end(), {ring[0], ring[1], ring[2]});
}

}  // namespace eng
