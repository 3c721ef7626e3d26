/*
 * Turns shapes given in local units into triangles with soft edges and appends them to a DrawList.
 * A shape method usually builds its outline in `local_`, maps it through the current transform
 * into `px_`, and passes that to a pixel-space worker that fills, strokes or feathers it. The
 * workers drop repeated points, compute a normal per point, add vertices, then add triangles whose
 * indices start from the list's vertex count at that moment. The scratch vectors are members
 * reused from call to call, so a method must not call another that rewrites a buffer it is still
 * reading. Transform and opacity come from the top of `state_`, which always holds at least the
 * entry made by the constructor.
 */
#include "Painter.h"

#include "Triangulate.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace eng {
namespace {

// Miter lengths are capped so sharp corners do not throw spikes across the frame.
constexpr float kFillMiterMin2 = 0.25f;   // 1 / cos(half angle) <= 4
constexpr float kStrokeMiterMin2 = 1.0f;  // <= 2

Vec2 Dir(Vec2 from, Vec2 to) { return (to - from).Normalized(); }
// A quarter turn that maps (1, 0) to (0, 1). In y-down frame pixels that points down the screen,
// so callers that need an outward normal must correct the sign by the winding.
Vec2 Left(Vec2 d) { return {-d.y, d.x}; }

// Zero-length edges would give undefined normals.
void Dedupe(std::vector<Vec2>& p, std::vector<SDL_Color>* cols, bool closed) {
  // Compacts in place: `w` never passes `r`, so no unread point is overwritten. Each point is
  // compared with the last one kept, not with its direct predecessor, so a run of tiny steps
  // collapses until it is 0.001 away.
  size_t w = 0;
  for (size_t r = 0; r < p.size(); ++r) {
    if (w > 0 && (p[r] - p[w - 1]).SqrLength() < 1e-6f) continue;
    p[w] = p[r];
    if (cols) (*cols)[w] = (*cols)[r];
    ++w;
  }
  // A closed outline also has an edge from the last point to the first, so trailing points that
  // repeat the first go too. Point 0 itself always stays.
  if (closed) {
    while (w > 1 && (p[w - 1] - p[0]).SqrLength() < 1e-6f) --w;
  }
  p.resize(w);
  if (cols) cols->resize(w);
}

// Vertex offset direction scaled so an offset of t moves both adjacent edges by t.
Vec2 Miter(Vec2 n0, Vec2 n1, float min2) {
  // For the normals (1, 0) and (0, 1) the sum is (1, 1) with squared length 2, so the result is
  // (1, 1): an offset of 1 moves the corner by 1.41 and both edges by exactly 1. Beyond the cap
  // the result gets shorter, down to zero for a path that doubles back.
  Vec2 m = n0 + n1;
  float l2 = m.SqrLength();
  return m * (2.0f / std::max(l2, min2));
}

// Keeps the colour channels and drops only alpha, so the blend across a fringe changes opacity
// alone and does not darken towards black.
SDL_Color Clear(SDL_Color c) { return {c.r, c.g, c.b, 0}; }
SDL_Color Scaled(SDL_Color c, float f) { return {c.r, c.g, c.b, uint8_t(std::clamp(c.a * f, 0.0f, 255.0f))}; }

}  // namespace

Painter::Painter(DrawList& list, Affine2 toPixels) : list_(list) { state_.push_back({toPixels, 1, 1}); }

// The new group's base is the parent's effective opacity, so repeated SetOpacity calls replace
// each other instead of compounding. Under a parent at 0.5, setting 0.5 gives 0.25, and then
// setting 1 gives 0.5 again.
void Painter::Push(const Affine2& local) {
  const State& cur = state_.back();
  state_.push_back({cur.m * local, cur.opacity, cur.opacity});
}

void Painter::Pop() {
  assert(state_.size() > 1 && "Pop without Push");
  // The bottom entry stays even when asserts are compiled out, because every accessor reads
  // `state_.back()`.
  if (state_.size() > 1) state_.pop_back();
}

void Painter::SetOpacity(float opacity) {
  State& cur = state_.back();
  cur.opacity = cur.base * std::clamp(opacity, 0.0f, 1.0f);
}

float Painter::PixelsPerUnit() const { return Transform().UniformScale(); }

Vec2 Painter::ScreenDir(Vec2 upRight) const {
  float ppu = PixelsPerUnit();
  // Negates y because frame pixels run downwards, scales to a pixel length, then goes back through
  // the inverse. In an unrotated y-up group at 100 pixels per unit, (0, 1) becomes (0, -100) in
  // pixels and (0, 1) again in local units.
  return Transform().Inverse().ApplyVector(Vec2{upRight.x, -upRight.y} * ppu);
}

SDL_Color Painter::Px(Color c) const {
  // Adding 0.5 rounds to the nearest step instead of truncating: alpha 255 at opacity 0.5 gives
  // 128.
  return {c.r, c.g, c.b, uint8_t(std::clamp(c.a * Opacity() + 0.5f, 0.0f, 255.0f))};
}

float Painter::RadiusPx(Vec2 radii) const {
  const Affine2& m = Transform();
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  // The larger of the two scaled radii decides, so a long thin ellipse gets enough segments for
  // its long axis.
  return std::max(radii.x * sx, radii.y * sy);
}

int Painter::SegmentsFor(float radiusPx) {
  // Written as a negated comparison so that a NaN radius also ends up here instead of reaching the
  // integer conversion below.
  if (!(radiusPx > 0.5f)) return 8;
  // The chord may stray a quarter pixel from the true circle.
  float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.25f / radiusPx));
  // A radius of 100 pixels gives a step of about 0.1415 radians and so 45 segments. Beyond roughly
  // 2000 pixels the upper limit wins and the chord error grows past a quarter pixel.
  return std::clamp(int(std::ceil(2.0f * kPi / step)), 10, 200);
}

// Appends to `out` without clearing it, and does not repeat the first point at the end, since the
// outline is treated as closed.
void Painter::CirclePoints(Vec2 c, Vec2 radii, float rotation, int segments, std::vector<Vec2>* out) {
  float k = std::cos(rotation), s = std::sin(rotation);
  for (int i = 0; i < segments; ++i) {
    float t = 2.0f * kPi * float(i) / float(segments);
    float x = std::cos(t) * radii.x, y = std::sin(t) * radii.y;
    out->push_back({c.x + k * x - s * y, c.y + s * x + k * y});
  }
}

void Painter::RoundedRectPoints(Vec2 centre, Vec2 size, float radius, int cornerSegments, std::vector<Vec2>* out) {
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  // The radius cannot exceed half the shorter side: a 10 by 4 rectangle asked for radius 5 gets 2,
  // which makes its short ends half circles.
  radius = std::clamp(radius, 0.0f, std::min(hx, hy));
  if (radius <= 0) {
    out->insert(out->end(),
                {centre + Vec2{hx, -hy}, centre + Vec2{hx, hy}, centre + Vec2{-hx, hy}, centre + Vec2{-hx, -hy}});
    return;
  }
  cornerSegments = std::max(cornerSegments, 1);
  const Vec2 corners[4] = {{hx - radius, -hy + radius},
                           {hx - radius, hy - radius},
                           {-hx + radius, hy - radius},
                           {-hx + radius, -hy + radius}};
  // Each corner sweeps a quarter turn, starting at -90, 0, 90 and 180 degrees, with both end
  // points included. The straight sides are simply the gaps between one corner's last point and
  // the next one's first; where a side has no length those two coincide and Dedupe merges them
  // later.
  for (int q = 0; q < 4; ++q) {
    float start = -0.5f * kPi + 0.5f * kPi * float(q);
    for (int i = 0; i <= cornerSegments; ++i) {
      float t = start + 0.5f * kPi * float(i) / float(cornerSegments);
      out->push_back(centre + corners[q] + Vec2{std::cos(t), std::sin(t)} * radius);
    }
  }
}

void Painter::FillLocal(std::span<const Vec2> pts, Color color, Fill mode) {
  const Affine2& m = Transform();
  px_.clear();
  for (Vec2 p : pts) px_.push_back(m.Apply(p));
  FillPx(px_, false, Px(color), mode, {}, {});
}

bool Painter::OutlineNormals(const std::vector<Vec2>& pts) {
  int n = int(pts.size());
  if (n < 3) return false;
  float area = SignedArea2(pts);
  // An outline squeezed onto a line has no inside, so no outward direction either. Callers return
  // before adding any vertex.
  if (std::fabs(area) < 1e-6f) return false;
  // The sign of the area gives the winding, and `side` flips the normals to match. They point
  // outward for both windings, so a mirroring transform does not turn the fringe inside out.
  float side = area > 0 ? 1.0f : -1.0f;
  normals_.resize(n);
  for (int i = 0; i < n; ++i) {
    Vec2 n0 = Left(Dir(pts[(i + n - 1) % n], pts[i])) * -side;
    Vec2 n1 = Left(Dir(pts[i], pts[(i + 1) % n])) * -side;
    normals_[i] = Miter(n0, n1, kFillMiterMin2);
  }
  return true;
}

// `pts` is modified: repeated points are removed, along with their entries in `cols_` when `cols`
// is set. Vertices go in as n core points followed by n fringe points, both in outline order, so
// point i is `core + i` and `fringe + i`.
void Painter::FillPx(std::vector<Vec2>& pts, bool cols, SDL_Color color, Fill mode, Vec2 centre,
                     SDL_Color centreColor) {
  Dedupe(pts, cols ? &cols_ : nullptr, true);
  if (!OutlineNormals(pts)) return;
  int n = int(pts.size());
  // Core vertices sit half a pixel inside the edge and the fringe half a pixel outside, so the
  // blended ramp covers the true edge the way an area-sampled rasteriser would.
  int core = int(list_.Vertices().size());
  for (int i = 0; i < n; ++i) {
    Vec2 p = pts[i] - normals_[i] * 0.5f;
    list_.AddVertex(p.x, p.y, cols ? cols_[i] : color);
  }
  int fringe = int(list_.Vertices().size());
  for (int i = 0; i < n; ++i) {
    SDL_Color c = Clear(cols ? cols_[i] : color);
    Vec2 p = pts[i] + normals_[i] * 0.5f;
    list_.AddVertex(p.x, p.y, c);
  }
  switch (mode) {
    case Fill::Convex:
      ConvexStrip(pts, core);
      break;
    case Fill::FanFirst:
      // Dedupe keeps point 0, so the centre that Pie puts first is still the hub of the fan here.
      for (int i = 1; i + 1 < n; ++i) list_.AddTriangle(core, core + i, core + i + 1);
      break;
    case Fill::FanCentre: {
      // Added after both rings, so that `core + i` and `fringe + i` keep matching point i.
      int cc = list_.AddVertex(centre.x, centre.y, centreColor);
      for (int i = 0; i < n; ++i) list_.AddTriangle(cc, core + i, core + (i + 1) % n);
      break;
    }
    case Fill::EarClip:
      tris_.clear();
      Triangulate(pts, &tris_);
      for (size_t t = 0; t + 2 < tris_.size(); t += 3) {
        // The triangulation indexes into `pts`, hence the shift by `core` to reach the vertices in
        // the list.
        list_.AddTriangle(core + tris_[t], core + tris_[t + 1], core + tris_[t + 2]);
      }
      break;
  }
  // Joins the two rings with a quad per edge, split into two triangles; `j` wraps so the last edge
  // closes the outline.
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    list_.AddTriangle(core + i, core + j, fringe + j);
    list_.AddTriangle(core + i, fringe + j, fringe + i);
  }
}

void Painter::ConvexStrip(const std::vector<Vec2>& pts, int base) {
  int n = int(pts.size());
  int top = 0;
  // The smallest y is the top of the frame; ties go to the left point so the start is well defined
  // for a flat top edge.
  for (int i = 1; i < n; ++i) {
    if (pts[i].y < pts[top].y || (pts[i].y == pts[top].y && pts[i].x < pts[top].x)) top = i;
  }
  // Walk down both sides at once, always taking the higher next point.
  int i = (top + 1) % n, j = (top + n - 1) % n;
  list_.AddTriangle(base + top, base + i, base + j);
  // A convex outline of n points needs n - 2 triangles and the first is already made, so the count
  // stops the walk before the two sides cross. For a square starting at point 0 this gives (0, 1,
  // 3) and then (1, 2, 3).
  for (int made = 1; made < n - 2; ++made) {
    int ni = (i + 1) % n, nj = (j + n - 1) % n;
    if (pts[ni].y <= pts[nj].y) {
      list_.AddTriangle(base + i, base + ni, base + j);
      i = ni;
    } else {
      list_.AddTriangle(base + i, base + nj, base + j);
      j = nj;
    }
  }
}

void Painter::StrokePx(std::vector<Vec2>& pts, float halfWidth, SDL_Color color, bool closed) {
  Dedupe(pts, nullptr, closed);
  int n = int(pts.size());
  // After deduplication an open path needs two points and a closed one three; anything less has no
  // direction or no loop to follow.
  if (n < 2 || (closed && n < 3)) return;
  // Hairlines keep a one-pixel footprint and fade instead of vanishing.
  if (halfWidth < 0.5f) {
    color = Scaled(color, std::max(halfWidth * 2.0f, 0.0f));
    halfWidth = 0.5f;
  }
  float inner = halfWidth - 0.5f, outer = halfWidth + 0.5f;
  normals_.resize(n);
  for (int i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Vec2 cur = pts[i];
    Vec2 n0 = hasPrev ? Left(Dir(pts[(i + n - 1) % n], cur)) : Vec2{};
    Vec2 n1 = hasNext ? Left(Dir(cur, pts[(i + 1) % n])) : Vec2{};
    // An end of an open path borrows the normal of its only edge, which cuts the stroke square
    // there. With at least two points, one neighbour always exists.
    if (!hasPrev) n0 = n1;
    if (!hasNext) n1 = n0;
    normals_[i] = Miter(n0, n1, kStrokeMiterMin2);
  }
  SDL_Color clear = Clear(color);
  int base = int(list_.Vertices().size());
  // Four vertices per point run across the stroke: clear, solid, solid, clear. Vertex k of point i
  // is therefore `base + 4 * i + k`, which the triangle loop below relies on.
  for (int i = 0; i < n; ++i) {
    Vec2 p = pts[i], m = normals_[i];
    list_.AddVertex(p.x + m.x * outer, p.y + m.y * outer, clear);
    list_.AddVertex(p.x + m.x * inner, p.y + m.y * inner, color);
    list_.AddVertex(p.x - m.x * inner, p.y - m.y * inner, color);
    list_.AddVertex(p.x - m.x * outer, p.y - m.y * outer, clear);
  }
  int segs = closed ? n : n - 1;
  for (int s = 0; s < segs; ++s) {
    int a = base + 4 * s, b = base + 4 * ((s + 1) % n);
    // The three bands between those four vertices are fringe, solid core and fringe.
    for (int k = 0; k < 3; ++k) {
      list_.AddTriangle(a + k, a + k + 1, b + k + 1);
      list_.AddTriangle(a + k, b + k + 1, b + k);
    }
  }
}

// `dir` must be a unit vector pointing out of the stroke. The outline goes into `cap_` rather than
// `px_` because Polyline still reads `px_` for its second cap.
void Painter::CapPx(Vec2 end, Vec2 dir, float halfWidth, SDL_Color color) {
  // Half a disc from the left edge round the tip to the right edge. Its flat side reaches a
  // pixel back into the stroke so the two fringes cannot leave a faint seam between them.
  cap_.clear();
  int segs = std::max(SegmentsFor(halfWidth) / 2, 4);
  Vec2 n = Left(dir);
  cap_.push_back(end + n * halfWidth - dir);
  for (int i = 0; i <= segs; ++i) {
    float t = kPi * float(i) / float(segs);
    cap_.push_back(end + n * (std::cos(t) * halfWidth) + dir * (std::sin(t) * halfWidth));
  }
  cap_.push_back(end - n * halfWidth - dir);
  FillPx(cap_, false, color, Fill::Convex, {}, {});
}

void Painter::FeatherPx(std::vector<Vec2>& pts, float inset, float outset, SDL_Color color) {
  Dedupe(pts, nullptr, true);
  if (!OutlineNormals(pts)) return;
  int n = int(pts.size());
  // Four rings with an eased alpha profile read as a blur rather than a hard gradient band.
  const float at[4] = {0.0f, 0.35f, 0.65f, 1.0f};
  const float alpha[4] = {1.0f, 0.55f, 0.18f, 0.0f};
  int base = int(list_.Vertices().size());
  for (int r = 0; r < 4; ++r) {
    // Rings run from `inset` inside the edge to `outset` outside. With both at 4 they lie at -4,
    // -1.2, 1.2 and 4, and a colour of alpha 255 fades through 255, 140, 45 and 0.
    float off = -inset + (inset + outset) * at[r];
    SDL_Color c = Scaled(color, alpha[r]);
    for (int i = 0; i < n; ++i) {
      Vec2 p = pts[i] + normals_[i] * off;
      list_.AddVertex(p.x, p.y, c);
    }
  }
  // Fills the innermost ring, whose vertices start at `base`. The strip order is worked out from
  // the original outline, which has the same point order.
  ConvexStrip(pts, base);
  for (int r = 0; r < 3; ++r) {
    int a = base + r * n, b = base + (r + 1) * n;
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      list_.AddTriangle(a + i, a + j, b + j);
      list_.AddTriangle(a + i, b + j, b + i);
    }
  }
}

void Painter::Circle(Vec2 c, float r, Color color) { Ellipse(c, {r, r}, color); }

void Painter::Ellipse(Vec2 c, Vec2 radii, Color color, float rotation) {
  // Radii of zero or less draw nothing, so an outline thicker than the ellipse leaves just the
  // line colour from OutlinedEllipse.
  if (radii.x <= 0 || radii.y <= 0 || color.a == 0) return;
  local_.clear();
  CirclePoints(c, radii, rotation, SegmentsFor(RadiusPx(radii)), &local_);
  FillLocal(local_, color, Fill::Convex);
}

void Painter::Ring(Vec2 c, float rIn, float rOut, Color color) {
  if (rOut <= 0 || rOut <= rIn || color.a == 0) return;
  rIn = std::max(rIn, 0.0f);
  // The ring is a closed stroke along the middle radius: 3 to 5 becomes radius 4 with a half width
  // of 1. Segments are still counted for the outer edge, where the chords are longest.
  float mid = (rIn + rOut) * 0.5f;
  local_.clear();
  CirclePoints(c, {mid, mid}, 0, SegmentsFor(RadiusPx({rOut, rOut})), &local_);
  const Affine2& m = Transform();
  px_.clear();
  for (Vec2 p : local_) px_.push_back(m.Apply(p));
  StrokePx(px_, (rOut - rIn) * 0.5f * PixelsPerUnit(), Px(color), true);
}

void Painter::Pie(Vec2 c, float r, float a0, float a1, Color color) { Pie(c, r, a0, a1, color, color); }

void Painter::Pie(Vec2 c, float r, float a0, float a1, Color inner, Color outer) {
  if (r <= 0 || (inner.a == 0 && outer.a == 0)) return;
  // Limits the sweep to one full turn but keeps its sign, so a clockwise pie works as well;
  // OutlineNormals copes with either winding.
  float span = std::clamp(a1 - a0, -2.0f * kPi, 2.0f * kPi);
  // Takes the sweep's share of a full circle's segments: a quarter turn of a 45-segment circle
  // gets 12.
  int segs = std::max(2, int(std::ceil(SegmentsFor(RadiusPx({r, r})) * std::fabs(span) / (2 * kPi))));
  const Affine2& m = Transform();
  px_.clear();
  px_.push_back(m.Apply(c));
  for (int i = 0; i <= segs; ++i) {
    float t = a0 + span * float(i) / float(segs);
    px_.push_back(m.Apply(c + Vec2{std::cos(t), std::sin(t)} * r));
  }
  // Every pie is star-shaped around its centre, so a fan from there is always valid.
  if (inner == outer) {
    FillPx(px_, false, Px(inner), Fill::FanFirst, {}, {});
    return;
  }
  cols_.assign(px_.size(), Px(outer));
  cols_[0] = Px(inner);
  FillPx(px_, true, {}, Fill::FanFirst, {}, {});
}

void Painter::Polygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3 || color.a == 0) return;
  size_t n = points.size();
  // Compares the turn direction at every corner and stops at the first that disagrees. Nearly
  // straight corners are skipped, since rounding decides their sign. Local points are enough for
  // this because an affine transform keeps a convex outline convex.
  float sign = 0;
  bool convex = true;
  for (size_t i = 0; i < n && convex; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    float cr = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::fabs(cr) < 1e-9f) continue;
    if (sign == 0)
      sign = cr;
    else if ((cr > 0) != (sign > 0))
      convex = false;
  }
  FillLocal(points, color, convex ? Fill::Convex : Fill::EarClip);
}

void Painter::Rect(Vec2 centre, Vec2 size, Color color) { RoundedRect(centre, size, 0, color); }

void Painter::RoundedRect(Vec2 centre, Vec2 size, float radius, Color color) {
  if (size.x <= 0 || size.y <= 0 || color.a == 0) return;
  local_.clear();
  // A corner is a quarter circle, so it gets a quarter of the full count, plus one to make up for
  // the integer division. With radius 0 the count is unused.
  RoundedRectPoints(centre, size, radius, SegmentsFor(RadiusPx({radius, radius})) / 4 + 1, &local_);
  FillLocal(local_, color, Fill::Convex);
}

void Painter::Star(Vec2 c, float rOuter, float rInner, int points, Color color, float rotation) {
  if (points < 2 || rOuter <= 0 || color.a == 0) return;
  local_.clear();
  for (int i = 0; i < points * 2; ++i) {
    // Tips and inner corners alternate, starting with a tip at local +y. Five points give ten
    // vertices 36 degrees apart.
    float t = rotation + 0.5f * kPi + kPi * float(i) / float(points);
    float r = (i % 2 == 0) ? rOuter : rInner;
    local_.push_back(c + Vec2{std::cos(t), std::sin(t)} * r);
  }
  const Affine2& m = Transform();
  px_.clear();
  for (Vec2 p : local_) px_.push_back(m.Apply(p));
  SDL_Color col = Px(color);
  FillPx(px_, false, col, Fill::FanCentre, m.Apply(c), col);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
  if (width <= 0 || color.a == 0) return;
  const Affine2& m = Transform();
  Vec2 pa = m.Apply(a), pb = m.Apply(b);
  float hw = width * 0.5f * PixelsPerUnit();
  Vec2 d = Dir(pa, pb);
  // With no direction to follow, round caps shrink to a dot and flat ones to nothing. Circle
  // applies the transform itself, so it takes the local point `a`, not `pa`.
  if (d == Vec2{}) {
    if (roundCaps) Circle(a, width * 0.5f, color);
    return;
  }
  SDL_Color col = Px(color);
  if (hw < 0.5f) {
    // Too thin for a filled outline: the stroke path fades it instead.
    px_.assign({pa, pb});
    StrokePx(px_, hw, col, false);
    return;
  }
  Vec2 n = Left(d);
  px_.clear();
  if (roundCaps) {
    // One convex capsule outline: no overlapping caps to double-blend.
    int segs = std::max(SegmentsFor(hw) / 2, 4);
    // Goes round the tip at `b` from the -n side to the +n side; the next loop returns round `a`
    // from +n to -n, and the long edges are the jumps between the two.
    for (int i = 0; i <= segs; ++i) {
      float t = kPi * float(i) / float(segs);
      px_.push_back(pb - n * (std::cos(t) * hw) + d * (std::sin(t) * hw));
    }
    for (int i = 0; i <= segs; ++i) {
      float t = kPi * float(i) / float(segs);
      px_.push_back(pa + n * (std::cos(t) * hw) - d * (std::sin(t) * hw));
    }
  } else {
    px_.assign({pa - n * hw, pb - n * hw, pb + n * hw, pa + n * hw});
  }
  FillPx(px_, false, col, Fill::Convex, {}, {});
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color, bool closed, bool roundCaps) {
  if (points.size() < 2 || width <= 0 || color.a == 0) return;
  // A single segment goes through Line to get one outline with its caps included. A closed path of
  // two points carries on instead, and StrokePx then draws nothing.
  if (points.size() == 2 && !closed) {
    Line(points[0], points[1], width, color, roundCaps);
    return;
  }
  const Affine2& m = Transform();
  px_.clear();
  for (Vec2 p : points) px_.push_back(m.Apply(p));
  float hw = width * 0.5f * PixelsPerUnit();
  SDL_Color col = Px(color);
  StrokePx(px_, hw, col, closed);  // leaves px_ deduplicated
  // Hairlines get no caps, since their stroke was faded and `col` was not. The size check covers
  // paths whose points all merged into one.
  if (!closed && roundCaps && hw >= 0.5f && px_.size() >= 2) {
    // Each direction runs from the neighbouring point to the end point, so the cap bulges away
    // from the stroke.
    CapPx(px_.front(), Dir(px_[1], px_[0]), hw, col);
    CapPx(px_.back(), Dir(px_[px_.size() - 2], px_.back()), hw, col);
  }
}

void Painter::Arc(Vec2 c, float r, float a0, float a1, float width, Color color, bool roundCaps) {
  if (r <= 0 || width <= 0 || color.a == 0) return;
  float span = std::clamp(a1 - a0, -2.0f * kPi, 2.0f * kPi);
  bool full = std::fabs(span) >= 2.0f * kPi - 1e-4f;
  int segs = std::max(2, int(std::ceil(SegmentsFor(RadiusPx({r, r})) * std::fabs(span) / (2 * kPi))));
  local_.clear();
  // A full circle leaves out the last point because the closed stroke joins back to the first. An
  // open arc needs both ends, and so has at least three points.
  for (int i = 0; i < (full ? segs : segs + 1); ++i) {
    float t = a0 + span * float(i) / float(segs);
    local_.push_back(c + Vec2{std::cos(t), std::sin(t)} * r);
  }
  Polyline(local_, width, color, full, roundCaps);  // reads local_, writes only px_
}

void Painter::Mesh(std::span<const Vec2> vertices, std::span<const int> triangles, std::span<const Color> colors,
                   Color color) {
  if (vertices.empty() || triangles.size() < 3) return;
  const Affine2& m = Transform();
  // Any count other than one colour per vertex falls back to the flat `color`.
  const bool perVertex = colors.size() == vertices.size();
  const int base = int(list_.Vertices().size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vec2 p = m.Apply(vertices[i]);
    list_.AddVertex(p.x, p.y, Px(perVertex ? colors[i] : color));
  }
  const int n = int(vertices.size());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // An index outside the mesh would land on some other shape's vertices once `base` is added, so
    // that triangle is skipped and the rest are still drawn.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    list_.AddTriangle(base + a, base + b, base + c);
  }
}

void Painter::GradientRect(Vec2 centre, Vec2 size, Color top, Color bottom) {
  GradientRoundedRect(centre, size, 0, top, bottom);
}

void Painter::GradientRoundedRect(Vec2 centre, Vec2 size, float radius, Color top, Color bottom) {
  if (size.x <= 0 || size.y <= 0) return;
  local_.clear();
  RoundedRectPoints(centre, size, radius, SegmentsFor(RadiusPx({radius, radius})) / 4 + 1, &local_);
  const Affine2& m = Transform();
  px_.clear();
  cols_.clear();
  float bottomY = centre.y - size.y * 0.5f;
  for (Vec2 p : local_) {
    px_.push_back(m.Apply(p));
    // The blend factor is 0 at the lower edge and 1 at the upper one: in a rectangle 4 high
    // centred on y = 0, a point at y = 1 gets 0.75. It uses local y, so the gradient turns with
    // the group.
    cols_.push_back(Px(Color::Lerp(bottom, top, (p.y - bottomY) / size.y)));
  }
  FillPx(px_, true, {}, Fill::Convex, {}, {});
}

void Painter::RadialGradientCircle(Vec2 c, float r, Color inner, Color outer, Vec2 focus) {
  if (r <= 0 || (inner.a == 0 && outer.a == 0)) return;
  float fl = focus.Length();
  // Keeps the focus within 95 percent of the radius, so the rings on its near side still have some
  // width.
  if (fl > r * 0.95f) focus = focus * (r * 0.95f / fl);
  const Affine2& m = Transform();
  const int n = SegmentsFor(RadiusPx({r, r}));
  // Rings between the focus and the rim keep every triangle small; one fan from the focus
  // would scan the whole disc once per slice on a software rasteriser.
  constexpr int kRings = 4;
  local_.clear();
  CirclePoints({0, 0}, {1, 1}, 0, n, &local_);
  // Borrows `tris_` to hold the first vertex index of each ring; nothing in this method runs the
  // ear clipping that also writes to it.
  std::vector<int>& rows = tris_;
  rows.clear();
  int centre = int(list_.Vertices().size());
  Vec2 fc = m.Apply(c + focus);
  list_.AddVertex(fc.x, fc.y, Px(inner));
  for (int ring = 1; ring < kRings; ++ring) {
    float f = float(ring) / float(kRings);
    SDL_Color col = Px(Color::Lerp(inner, outer, f));
    rows.push_back(int(list_.Vertices().size()));
    for (Vec2 u : local_) {
      // The ring's centre slides from the focus to `c` as its radius grows. With r = 8 and focus
      // (4, 0), the first ring is centred 3 to the right with radius 2, the second 2 to the right
      // with radius 4, so each encloses the one before.
      Vec2 q = m.Apply(c + focus * (1 - f) + u * (r * f));
      list_.AddVertex(q.x, q.y, col);
    }
  }
  for (int i = 0; i < n; ++i) list_.AddTriangle(centre, rows[0] + i, rows[0] + (i + 1) % n);
  for (int ring = 1; ring + 1 < kRings; ++ring) {
    int a = rows[ring - 1], b = rows[ring];
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      list_.AddTriangle(a + i, a + j, b + j);
      list_.AddTriangle(a + i, b + j, b + i);
    }
  }
  // The outer band ends half a pixel inside the rim, then fades out over the usual fringe.
  Vec2 pc = m.Apply(c);
  SDL_Color rimCol = Px(outer);
  int core = int(list_.Vertices().size());
  for (Vec2 u : local_) {
    Vec2 q = m.Apply(c + u * r), d = (q - pc).Normalized();
    list_.AddVertex(q.x - d.x * 0.5f, q.y - d.y * 0.5f, rimCol);
  }
  int fringe = int(list_.Vertices().size());
  for (Vec2 u : local_) {
    Vec2 q = m.Apply(c + u * r), d = (q - pc).Normalized();
    list_.AddVertex(q.x + d.x * 0.5f, q.y + d.y * 0.5f, Clear(rimCol));
  }
  int last = rows.back();
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    list_.AddTriangle(last + i, last + j, core + j);
    list_.AddTriangle(last + i, core + j, core + i);
    list_.AddTriangle(core + i, core + j, fringe + j);
    list_.AddTriangle(core + i, fringe + j, fringe + i);
  }
}

void Painter::OffsetConvex(std::span<const Vec2> points, float by, std::vector<Vec2>* out) {
  size_t n = points.size();
  if (n < 3) {
    out->insert(out->end(), points.begin(), points.end());
    return;
  }
  // Same outward rule as OutlineNormals, so a positive `by` grows the outline whichever way it is
  // wound.
  float side = SignedArea2(points) >= 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
    Vec2 n0 = Left(Dir(prev, cur)) * -side, n1 = Left(Dir(cur, next)) * -side;
    out->push_back(cur + Miter(n0, n1, kFillMiterMin2) * by);
  }
}

void Painter::OutlinedCircle(Vec2 c, float r, Color fill, float outline, Color line) {
  OutlinedEllipse(c, {r, r}, fill, outline, line);
}

void Painter::OutlinedEllipse(Vec2 c, Vec2 radii, Color fill, float outline, Color line, float rotation) {
  float h = outline * 0.5f;
  // The outline is the rim of a larger shape left visible by a smaller one drawn over it: radius
  // 10 with outline 2 gives 11 and then 9. The line colour lies under the whole fill and shows
  // through a translucent one.
  Ellipse(c, radii + Vec2{h, h}, line, rotation);
  Ellipse(c, radii - Vec2{h, h}, fill, rotation);
}

void Painter::OutlinedRoundedRect(Vec2 centre, Vec2 size, float radius, Color fill, float outline, Color line) {
  // Size changes by half the outline on each side and the radius by the same half, which keeps the
  // inner and outer corner arcs concentric.
  RoundedRect(centre, size + Vec2{outline, outline}, radius + outline * 0.5f, line);
  RoundedRect(centre, size - Vec2{outline, outline}, std::max(radius - outline * 0.5f, 0.0f), fill);
}

void Painter::OutlinedPolygon(std::span<const Vec2> points, Color fill, float outline, Color line) {
  // The fill goes first so that the stroke, centred on the edge, covers its fringe. This also
  // works for concave outlines.
  Polygon(points, fill);
  Polyline(points, outline, line, true);
}

void Painter::OutlinedStar(Vec2 c, float rOuter, float rInner, int points, Color fill, float outline, Color line,
                           float rotation) {
  // Exact offset stars keep the tips sharp, which a mitred stroke would blunt.
  float ro, ri;
  StarOffset(rOuter, rInner, points, outline * 0.5f, &ro, &ri);
  Star(c, ro, ri, points, line, rotation);
  StarOffset(rOuter, rInner, points, -outline * 0.5f, &ro, &ri);
  Star(c, ro, ri, points, fill, rotation);
}

void Painter::StarOffset(float rOuter, float rInner, int points, float by, float* outRo, float* outRi) {
  // Moving both edges of a tip outward by `by` moves the tip along its axis by by / sin(half tip
  // angle), and the inner corner along its radius by by / sin(edge-to-radius angle).
  float th = kPi / float(std::max(points, 2));
  Vec2 tip{0, rOuter}, inner{rInner * std::sin(th), rInner * std::cos(th)};
  Vec2 e = Dir(inner, tip);
  float sinTip = std::fabs(e.x);
  Vec2 u = inner.Normalized();
  // The cross product of two unit vectors is the sine of the angle between them. With two points
  // and both radii 1 the star is a diamond whose sines are 0.707, so `by` = 0.1 makes both radii
  // 1.141. The floor of 0.05 used below keeps a needle-thin tip from moving more than 20 times
  // `by`.
  float sinInner = std::fabs(u.x * e.y - u.y * e.x);
  *outRo = std::max(rOuter + by / std::max(sinTip, 0.05f), 0.0f);
  *outRi = std::max(rInner + by / std::max(sinInner, 0.05f), 0.0f);
}

void Painter::OutlinedLine(Vec2 a, Vec2 b, float width, Color fill, float outline, Color line) {
  Line(a, b, width + outline, line, true);
  // When the outline is as wide as the line, the width becomes 0 and Line returns at once, leaving
  // only the line colour.
  Line(a, b, std::max(width - outline, 0.0f), fill, true);
}

void Painter::SoftShadow(std::span<const Vec2> convexOutline, Vec2 offset, float blur, Color color) {
  if (convexOutline.size() < 3 || color.a == 0) return;
  const Affine2& m = Transform();
  px_.clear();
  Vec2 centroid{};
  for (Vec2 p : convexOutline) {
    px_.push_back(m.Apply(p + offset));
    centroid += px_.back();
  }
  centroid = centroid / float(px_.size());
  // The blurred core may shrink no further than the shape allows.
  float inradius = 1e9f;
  for (size_t i = 0, n = px_.size(); i < n; ++i) {
    Vec2 a = px_[i], b = px_[(i + 1) % n], d = Dir(a, b);
    if (d == Vec2{}) continue;
    // The distance from the centroid to the nearest edge line bounds how far the edges can move
    // inward before they meet.
    inradius = std::min(inradius, std::fabs(Vec2::Dot(centroid - a, Left(d))));
  }
  float half = std::max(blur * PixelsPerUnit() * 0.5f, 0.5f);
  // `blur` is the full width of the fade, half on each side of the edge. A blur of 8 pixels on a
  // shape with an inradius of 3 reaches 4 outward but only 2.7 inward.
  FeatherPx(px_, std::min(half, inradius * 0.9f), half, Px(color));
}

void Painter::CircleShadow(Vec2 c, float r, Vec2 offset, float blur, Color color) {
  local_.clear();
  CirclePoints(c, {r, r}, 0, SegmentsFor(RadiusPx({r, r})), &local_);
  // The span refers to `local_`, which stays intact because SoftShadow works in `px_` and
  // `normals_`.
  SoftShadow(local_, offset, blur, color);
}

void Painter::RoundedRectShadow(Vec2 centre, Vec2 size, float radius, Vec2 offset, float blur, Color color) {
  local_.clear();
  RoundedRectPoints(centre, size, radius, SegmentsFor(RadiusPx({radius, radius})) / 4 + 1, &local_);
  SoftShadow(local_, offset, blur, color);
}

void Painter::Text(std::string_view utf8, Vec2 at, float sizeUnits, TextStyle style, float maxWidthUnits) {
  if (utf8.empty() || sizeUnits <= 0) return;
  Affine2 m = Transform() * Affine2::Translate(at);
  float s = m.UniformScale();
  if (s <= 0) return;
  // Text space is y-down; a y-up group would mirror it, so flip it back to read upright.
  float flip = m.Determinant() < 0 ? -1.0f : 1.0f;
  TextItem item;
  item.utf8.assign(utf8);
  item.style = style;
  item.style.sizePx = sizeUnits * s;
  item.style.outlinePx = style.outlinePx * s;
  item.style.color = style.color.Faded(Opacity());
  item.style.outline = style.outline.Faded(Opacity());
  // The font size is already in pixels, so the scale is divided out of the transform to avoid
  // applying it twice: at 50 pixels per unit, 0.5 units becomes 25 pixels under a transform of
  // scale 1.
  item.transform = m * Affine2::Scale(1.0f / s, flip / s);
  item.maxWidthPx = maxWidthUnits * s;
  if (item.style.color.a == 0 && (item.style.outline.a == 0 || item.style.outlinePx <= 0)) return;
  list_.Text(std::move(item));
}

}  // namespace eng
