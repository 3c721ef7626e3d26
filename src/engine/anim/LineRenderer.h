#pragma once
// A polyline through points (world space, or local with useWorldSpace false).

#include "ColorCodec.h"
#include "Renderer2D.h"

#include <vector>

namespace eng {

class LineRenderer : public Renderer2D {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  Color color{255, 255, 255, 255};
  bool useWorldSpace = true;
  bool loop = false;

  void SetPositionCount(int n) { points.resize(size_t(std::max(0, n))); }
  void SetPosition(int i, Vec2 p) {
    if (i >= 0 && size_t(i) < points.size()) points[size_t(i)] = p;
  }
  void Draw(DrawContext& ctx) override;

 protected:
  // The points in this object's own units (the painter arrives placed at it), into `out`.
  void LocalPoints(std::vector<Vec2>& out) const;

 private:
  std::vector<Vec2> local_;
};

// A filled triangle mesh set from code (generated water, terrain), its colours blended between
// vertices. Code may rewrite `vertices` in place every frame; nothing is cached from them.
class MeshRenderer : public Renderer2D {
 public:
  std::vector<Vec2> vertices;  // local units
  std::vector<int> triangles;  // index triples
  std::vector<Color> colors;   // per vertex; empty = `color`
  Color color{255, 255, 255, 255};
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
