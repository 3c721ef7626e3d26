/*
 * Gives each seat a shape next to its colour and draws it as a rimmed mark. A piece knows only its
 * tint, so DrawFor turns the tint back into a seat and hands over to Draw. The on/off switch is
 * read at each of those draws, so pieces wrapped by OnCorner follow a change at once.
 */
#include "SeatShapes.h"

#include "LeanShapes.h"

#include <cassert>
#include <cmath>

namespace eng::SeatShapes {
namespace {
bool g_enabled = true;
}  // namespace

Shape Of(int seat) {
  assert(seat >= 0 && seat < 4);
  switch (seat) {
    case 1:
      return Shape::Triangle;
    case 2:
      return Shape::Square;
    case 3:
      return Shape::Diamond;
    default:
      return Shape::Circle;
  }
}

int SeatOfColor(Color c) {
  // Each seat colour takes on the alpha of `c` before comparing, so a faded tint still matches.
  for (int s = 0; s < 4; ++s)
    if (SeatColors::Of(s).WithAlpha(c.a) == c) return s;
  return -1;
}

bool Enabled() { return g_enabled; }
void SetEnabled(bool on) { g_enabled = on; }

void Draw(Painter& p, int seat, Vec2 c, float r, Color face) {
  if (seat < 0 || seat > 3 || r <= 0) return;
  const float rim = r * 0.24f;
  const Color ink = Palette::Outline();
  switch (Of(seat)) {
    case Shape::Circle:
      // Marks follow characters and are drawn every frame: an outline within half a pixel is enough.
      lean::OutlinedDisc(p, c, {r * 0.8f, r * 0.8f}, face, rim, ink);
      break;
    case Shape::Triangle: {
      // Its centre of area sits on `c`, so it looks centred beside the others.
      const float s = r * 1.05f;
      // The heights s, -s/2 and -s/2 add up to zero, which puts the centroid on `c`; 0.866 is half
      // the square root of 3 and makes the sides equal.
      const Vec2 pts[3] = {c + Vec2{0, s}, c + Vec2{-s * 0.866f, -s * 0.5f}, c + Vec2{s * 0.866f, -s * 0.5f}};
      p.OutlinedPolygon(pts, face, rim, ink);
      break;
    }
    case Shape::Square: {
      // The corners lie 0.72 times the square root of 2, about 1.02 r, from the centre.
      const float h = r * 0.72f;
      const Vec2 pts[4] = {c + Vec2{-h, -h}, c + Vec2{h, -h}, c + Vec2{h, h}, c + Vec2{-h, h}};
      p.OutlinedPolygon(pts, face, rim, ink);
      break;
    }
    case Shape::Diamond: {
      const Vec2 pts[4] = {c + Vec2{0, -r}, c + Vec2{r * 0.8f, 0}, c + Vec2{0, r}, c + Vec2{-r * 0.8f, 0}};
      p.OutlinedPolygon(pts, face, rim, ink);
      break;
    }
  }
}

bool DrawFor(Painter& p, Color tint, Vec2 c, float r, Color face) {
  // The colour match ignores alpha, so a fully transparent tint has to be turned away here.
  if (!g_enabled || tint.a == 0) return false;
  int seat = SeatOfColor(tint);
  if (seat < 0) return false;
  Draw(p, seat, c, r, face);
  return true;
}

ArtFn OnCorner(ArtFn piece) {
  return [piece = std::move(piece)](Painter& p, const ArtParams& a) {
    piece(p, a);
    // Sizes may be negative, so only magnitudes count. A 100 by 40 piece gets its mark at (45.2,
    // 16.8) with radius 9.6.
    const float W = std::fabs(a.size.x), H = std::fabs(a.size.y);
    if (W > 0 && H > 0) DrawFor(p, a.tint, {W * 0.5f - H * 0.12f, H * 0.42f}, H * 0.24f);
  };
}

}  // namespace eng::SeatShapes
