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

void MeshRenderer::Draw(DrawContext& ctx) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || size_t(std::max({a, b, c})) >= vertices.size()) continue;
    Vec2 tri[3] = {vertices[size_t(a)], vertices[size_t(b)], vertices[size_t(c)]};
    Color col = colors.size() == vertices.size() ? colors[size_t(a)] : color;
    ctx.painter.Polygon(tri, col);
  }
}

}  // namespace eng
