#include "LineRenderer.h"

namespace eng {

void LineRenderer::Draw(DrawContext& ctx) {
  if (points.size() < 2) return;
  std::vector<Vec2> pts = points;
  if (useWorldSpace) {
    Vec2 o = transform().position().xy();
    float ang = transform().angleZ() * kDeg2Rad;
    Vec3 s = transform().lossyScale();
    for (auto& p : pts) {
      p = (p - o).Rotated(-ang);
      p = {p.x / (std::abs(s.x) > 1e-6f ? s.x : 1), p.y / (std::abs(s.y) > 1e-6f ? s.y : 1)};
    }
  }
  for (size_t i = 0; i + 1 < pts.size(); ++i) ctx.painter.Line(pts[i], pts[i + 1], width, color);
  if (loop) ctx.painter.Line(pts.back(), pts.front(), width, color);
}

void MeshRenderer::Draw(DrawContext& ctx) { ctx.painter.Mesh(vertices, triangles, colors, color); }

}  // namespace eng
