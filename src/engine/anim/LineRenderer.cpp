/*
 * Draws point lists as line segments and hands meshes over whole; world-space points first have
 * the object's placement undone, because the painter applies it again.
 */
#include "LineRenderer.h"

namespace eng {

void LineRenderer::LocalPoints(std::vector<Vec2>& out) const {
  out.assign(points.begin(), points.end());
  if (!useWorldSpace) return;
  Vec2 o = transform().position().xy();
  float ang = transform().angleZ() * kDeg2Rad;
  Vec3 s = transform().lossyScale();
  for (auto& p : out) {
    // Undoes the placement in reverse: position, then rotation, then scale.
    p = (p - o).Rotated(-ang);
    // A scale near zero divides by 1, keeping the point finite.
    p = {p.x / (std::abs(s.x) > 1e-6f ? s.x : 1), p.y / (std::abs(s.y) > 1e-6f ? s.y : 1)};
  }
}

void LineRenderer::Draw(DrawContext& ctx) {
  if (points.size() < 2) return;
  LocalPoints(local_);
  const std::vector<Vec2>& pts = local_;
  for (size_t i = 0; i + 1 < pts.size(); ++i) ctx.painter.Line(pts[i], pts[i + 1], width, color);
  if (loop) ctx.painter.Line(pts.back(), pts.front(), width, color);
}

void MeshRenderer::Draw(DrawContext& ctx) { ctx.painter.Mesh(vertices, triangles, colors, color); }

}  // namespace eng
