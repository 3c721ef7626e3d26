/*
 * Flattens the tree of objects below the path into a list of world positions, which both the
 * overlay drawn here and the driving hint in RaceCar read. The list is rebuilt from the scene at
 * each call, so it follows waypoints that move. F3 flips the overlay, and drawing returns early
 * while it is off.
 */
#include "PathWay.h"

namespace pg {
using namespace eng;

namespace {
void Collect(const GameObject& parent, std::vector<Vec2>& out) {
  for (GameObject* c : parent.transform.children()) {
    out.push_back(c->transform.position().xy());
    Collect(*c, out);
  }
}
}  // namespace

std::vector<Vec2> PathWay::Points() const {
  std::vector<Vec2> out;
  Collect(gameObject(), out);
  return out;
}

void PathWay::Update() {
  if (Engine* e = Engine::Current(); e && e->input().KeyPressed(SDL_SCANCODE_F3)) DrawInGame = !DrawInGame;
}

void PathWay::Draw(DrawContext& ctx) {
  if (!DrawInGame) return;
  std::vector<Vec2> pts = Points();
  Painter& p = ctx.painter;
  // The painter sits at this object; waypoints are drawn in its frame.
  for (Vec2& q : pts) q = transform().InverseTransformPoint({q, 0}).xy();
  if (pts.size() >= 2) {
    for (size_t i = 0; i < pts.size(); ++i) {
      // Adding the size before the modulo keeps the unsigned index from wrapping below zero: with
      // 5 points, i = 0 joins point 4.
      Vec2 a = pts[i], b = pts[(i + pts.size() - 1) % pts.size()];
      p.Line(a, b, 0.05f, lineColor);
    }
  }
  for (size_t i = 0; i < pts.size(); ++i) {
    p.Circle(pts[i], 0.1f, lineColor);
    if (i == 0) p.Ring(pts[i], 0.14f, 0.19f, lineColor);
  }
}

void PathWay::Register(eng::Module& m) {
  m.Type<PathWay>("PathWay")
      .Field("lineColor", &PathWay::lineColor)
      .Field("DrawInGame", &PathWay::DrawInGame)
      .Field("sortingOrder", &PathWay::sortingOrder);
}

}  // namespace pg
