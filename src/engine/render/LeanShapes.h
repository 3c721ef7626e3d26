#pragma once
// Cheaper shapes for small pieces that move every frame (a window draws their triangles each
// frame): curves only as fine as the frame shows them, and no round caps too thin to see.
// Every shape keeps its fringe and its outline, so it looks the same at its size.

#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::lean {

// Segments along `angle` radians of an arc of `radius` local units, so a chord strays at most a
// quarter pixel (the painter's own rule, without its floor of ten for a full circle).
inline int ArcSegments(const eng::Painter& p, float radius, float angle) {
  const float px = radius * p.PixelsPerUnit();
  if (!(px > 0.25f)) return 1;
  const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.25f / px));
  return std::clamp(int(std::ceil(angle / std::max(step, 1e-3f))), 1, 64);
}

// Segments for a shape under a soft edge `blur` units wide: the blur hides an eighth of its width.
inline int BlurredArcSegments(const eng::Painter& p, float radius, float angle, float blur) {
  const float px = radius * p.PixelsPerUnit(), slack = std::max(0.25f, blur * p.PixelsPerUnit() / 8);
  if (!(px > slack)) return 1;
  const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - slack / px));
  return std::clamp(int(std::ceil(angle / std::max(step, 1e-3f))), 1, 64);
}

inline void CircleShadow(eng::Painter& p, eng::Vec2 c, float r, eng::Vec2 offset, float blur,
                         eng::Color color = eng::Palette::Shadow()) {
  thread_local std::vector<eng::Vec2> pts;
  pts.clear();
  eng::Painter::CirclePoints(c, {r, r}, 0, std::max(8, BlurredArcSegments(p, r, 2 * eng::kPi, blur)), &pts);
  p.SoftShadow(pts, offset, blur, color);
}

inline void RoundedRectShadow(eng::Painter& p, eng::Vec2 c, eng::Vec2 size, float radius, eng::Vec2 offset, float blur,
                              eng::Color color = eng::Palette::Shadow()) {
  thread_local std::vector<eng::Vec2> pts;
  pts.clear();
  eng::Painter::RoundedRectPoints(c, size, radius, BlurredArcSegments(p, radius, eng::kPi * 0.5f, blur), &pts);
  p.SoftShadow(pts, offset, blur, color);
}

inline void Ellipse(eng::Painter& p, eng::Vec2 c, eng::Vec2 radii, eng::Color color, float rotation = 0) {
  if (radii.x <= 0 || radii.y <= 0 || color.a == 0) return;
  thread_local std::vector<eng::Vec2> pts;
  pts.clear();
  const int n = std::max(6, ArcSegments(p, std::max(radii.x, radii.y), 2 * eng::kPi));
  eng::Painter::CirclePoints(c, radii, rotation, n, &pts);
  p.Polygon(pts, color);
}

inline void Circle(eng::Painter& p, eng::Vec2 c, float r, eng::Color color) { Ellipse(p, c, {r, r}, color); }

inline void OutlinedEllipse(eng::Painter& p, eng::Vec2 c, eng::Vec2 radii, eng::Color fill, float outline,
                            eng::Color line = eng::Palette::Outline(), float rotation = 0) {
  const float h = outline * 0.5f;
  Ellipse(p, c, radii + eng::Vec2{h, h}, line, rotation);
  Ellipse(p, c, radii - eng::Vec2{h, h}, fill, rotation);
}

inline void OutlinedCircle(eng::Painter& p, eng::Vec2 c, float r, eng::Color fill, float outline,
                           eng::Color line = eng::Palette::Outline()) {
  OutlinedEllipse(p, c, {r, r}, fill, outline, line);
}

inline void RoundedRect(eng::Painter& p, eng::Vec2 c, eng::Vec2 size, float radius, eng::Color color) {
  if (size.x <= 0 || size.y <= 0 || color.a == 0) return;
  thread_local std::vector<eng::Vec2> pts;
  pts.clear();
  radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
  // Corners under a pixel across stay square: their rounding does not show.
  const bool round = radius * p.PixelsPerUnit() >= 1.0f;
  eng::Painter::RoundedRectPoints(c, size, round ? radius : 0, ArcSegments(p, radius, eng::kPi * 0.5f), &pts);
  p.Polygon(pts, color);
}

inline void OutlinedRoundedRect(eng::Painter& p, eng::Vec2 c, eng::Vec2 size, float radius, eng::Color fill,
                                float outline, eng::Color line = eng::Palette::Outline()) {
  RoundedRect(p, c, size + eng::Vec2{outline, outline}, radius + outline * 0.5f, line);
  RoundedRect(p, c, size - eng::Vec2{outline, outline}, std::max(radius - outline * 0.5f, 0.0f), fill);
}

// Round caps only where they show: a stroke under two pixels wide ends flat.
inline bool CapsShow(const eng::Painter& p, float width) { return width * p.PixelsPerUnit() >= 2.0f; }

inline void Line(eng::Painter& p, eng::Vec2 a, eng::Vec2 b, float width, eng::Color color) {
  p.Line(a, b, width, color, CapsShow(p, width));
}

inline void OutlinedLine(eng::Painter& p, eng::Vec2 a, eng::Vec2 b, float width, eng::Color fill, float outline,
                         eng::Color line = eng::Palette::Outline()) {
  Line(p, a, b, width + outline, line);
  Line(p, a, b, std::max(width - outline, 0.0f), fill);
}

// Full circles for the same small moving pieces, with a coarser default: the outline within half
// a pixel, at least six sides.
inline int CircleSegments(const Painter& p, float r, float straysPx = 0.5f) {
  float px = r * p.PixelsPerUnit();
  if (!(px > 2 * straysPx)) return 6;
  float step = 2 * std::acos(1 - straysPx / px);
  return std::clamp(int(std::ceil(2 * kPi / step)), 6, 200);
}
inline void Disc(Painter& p, Vec2 c, Vec2 radii, Color color, float rotation = 0) {
  if (radii.x <= 0 || radii.y <= 0 || color.a == 0) return;
  thread_local std::vector<Vec2> pts;
  pts.clear();
  Painter::CirclePoints(c, radii, rotation, CircleSegments(p, std::max(radii.x, radii.y)), &pts);
  p.Polygon(pts, color);
}
inline void Disc(Painter& p, Vec2 c, float r, Color color) { Disc(p, c, {r, r}, color); }
inline void OutlinedDisc(Painter& p, Vec2 c, Vec2 radii, Color fill, float outline, Color line = Palette::Outline()) {
  float h = outline * 0.5f;
  Disc(p, c, radii + Vec2{h, h}, line);
  Disc(p, c, radii - Vec2{h, h}, fill);
}
inline void OutlinedDisc(Painter& p, Vec2 c, float r, Color fill, float outline) {
  OutlinedDisc(p, c, {r, r}, fill, outline);
}
inline void DiscShadow(Painter& p, Vec2 c, float r, Vec2 offset, float blur) {
  thread_local std::vector<Vec2> pts;
  pts.clear();
  Painter::CirclePoints(c, {r, r}, 0, CircleSegments(p, r, 1), &pts);
  p.SoftShadow(pts, offset, blur);
}
inline void Band(Painter& p, Vec2 c, float rIn, float rOut, Color color) {
  if (rOut <= rIn || color.a == 0) return;
  thread_local std::vector<Vec2> pts;
  pts.clear();
  Painter::CirclePoints(c, Vec2{1, 1} * ((rIn + rOut) * 0.5f), 0, CircleSegments(p, rOut), &pts);
  p.Polyline(pts, rOut - rIn, color, true);
}

// A straight stroke with square ends that reach past both points by half its width.
inline void Blade(Painter& p, Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 d = (b - a).Normalized() * (width * 0.5f);
  p.Line(a - d, b + d, width, color, false);
}

// A disc fading from `inner` at its centre to clear at radius r, in `rings` rings of `segments`
// points: its clear rim shows no corners, so it needs neither a soft edge nor fine segments.
inline void Glow(Painter& p, Vec2 c, float r, Color inner, int rings, int segments) {
  if (r <= 0 || inner.a == 0 || rings < 1 || segments < 3) return;
  thread_local std::vector<Vec2> pts;
  thread_local std::vector<Color> cols;
  thread_local std::vector<int> tris;
  pts.assign(1, c);
  cols.assign(1, inner);
  tris.clear();
  for (int ring = 1; ring <= rings; ++ring) {
    const float f = float(ring) / float(rings);
    const Color col = Color::Lerp(inner, inner.WithAlpha(0), f);
    for (int i = 0; i < segments; ++i) {
      const float t = 2 * kPi * float(i) / float(segments);
      pts.push_back(c + Vec2{std::cos(t), std::sin(t)} * (r * f));
      cols.push_back(col);
    }
  }
  for (int i = 0; i < segments; ++i) tris.insert(tris.end(), {0, 1 + i, 1 + (i + 1) % segments});
  for (int ring = 1; ring < rings; ++ring) {
    const int a = 1 + (ring - 1) * segments, b = 1 + ring * segments;
    for (int i = 0; i < segments; ++i) {
      const int j = (i + 1) % segments;
      tris.insert(tris.end(), {a + i, a + j, b + j, a + i, b + j, b + i});
    }
  }
  p.Mesh(pts, tris, cols, inner);
}

}  // namespace eng::lean
