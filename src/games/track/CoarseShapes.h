#pragma once
// Shapes for the track games' pieces that are redrawn every frame (cars, pads, runners): their
// curves get only the points their size on screen shows, a chord straying half a pixel from the
// true curve where the painter's own shapes keep to a quarter. Header only.

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg::coarse {

// Points round a full circle of `radius` local units under the painter's current transform.
inline int Segments(const eng::Painter& p, float radius) {
  float px = radius * p.PixelsPerUnit();
  if (!(px > 0.5f)) return 4;
  float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.5f / px));
  return std::clamp(int(std::ceil(2.0f * eng::kPi / step)), 6, 48);
}

// Points round a quarter; a corner under a pixel and a half round reads as square once its edge is
// smoothed, so it gets none.
inline int CornerSegments(const eng::Painter& p, float radius) {
  return radius * p.PixelsPerUnit() < 1.5f ? 0 : (Segments(p, radius) + 3) / 4;
}

inline void Ellipse(eng::Painter& p, eng::Vec2 c, eng::Vec2 radii, eng::Color color, float rotation = 0) {
  if (radii.x <= 0 || radii.y <= 0) return;
  std::vector<eng::Vec2> pts;
  eng::Painter::CirclePoints(c, radii, rotation, Segments(p, std::max(radii.x, radii.y)), &pts);
  p.Polygon(pts, color);
}

inline void OutlinedEllipse(eng::Painter& p, eng::Vec2 c, eng::Vec2 radii, eng::Color fill, float outline,
                            eng::Color line = eng::Palette::Outline()) {
  float h = outline * 0.5f;
  Ellipse(p, c, radii + eng::Vec2{h, h}, line);
  Ellipse(p, c, radii - eng::Vec2{h, h}, fill);
}

inline void RoundedRect(eng::Painter& p, eng::Vec2 c, eng::Vec2 size, float radius, eng::Color color) {
  std::vector<eng::Vec2> pts;
  const int corners = CornerSegments(p, radius);
  eng::Painter::RoundedRectPoints(c, size, corners > 0 ? radius : 0, corners, &pts);
  p.Polygon(pts, color);
}

inline void OutlinedRoundedRect(eng::Painter& p, eng::Vec2 c, eng::Vec2 size, float radius, eng::Color fill,
                                float outline, eng::Color line = eng::Palette::Outline()) {
  RoundedRect(p, c, size + eng::Vec2{outline, outline}, radius + outline * 0.5f, line);
  RoundedRect(p, c, size - eng::Vec2{outline, outline}, std::max(radius - outline * 0.5f, 0.0f), fill);
}

// The round end of a stroke of half width `hw` at `end`, `dir` (unit) pointing out of the stroke;
// its flat side reaches a pixel back into the stroke, so no seam shows between them.
inline void Cap(eng::Painter& p, eng::Vec2 end, eng::Vec2 dir, float hw, eng::Color color) {
  const int segs = std::max(3, (Segments(p, hw) + 1) / 2);
  const eng::Vec2 n{-dir.y, dir.x};
  const eng::Vec2 back = dir * (1.0f / std::max(p.PixelsPerUnit(), 1e-3f));
  std::vector<eng::Vec2> pts{end + n * hw - back};
  for (int i = 0; i <= segs; ++i) {
    float t = eng::kPi * float(i) / float(segs);
    pts.push_back(end + n * (std::cos(t) * hw) + dir * (std::sin(t) * hw));
  }
  pts.push_back(end - n * hw - back);
  p.Polygon(pts, color);
}

// An open stroke with round ends; `startCap` false leaves its first end flat, for an end that
// something drawn later covers.
inline void Stroke(eng::Painter& p, const std::vector<eng::Vec2>& v, float w, eng::Color c, bool startCap = true) {
  if (v.size() < 2 || c.a == 0) return;
  p.Polyline(v, w, c, false, false);
  auto out = [](eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    float l = d.Length();
    return l > 1e-6f ? d * (1.0f / l) : eng::Vec2{1, 0};
  };
  Cap(p, v.back(), out(v[v.size() - 2], v.back()), w * 0.5f, c);
  if (startCap) Cap(p, v.front(), out(v[1], v.front()), w * 0.5f, c);
}

}  // namespace pg::coarse
