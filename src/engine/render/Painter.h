#pragma once
// Vector drawing into a DrawList through a current transform (local units -> frame pixels).
// Every filled edge gets a one-pixel alpha fringe, so shapes are smooth on any renderer.

#include "Affine2.h"
#include "Color.h"
#include "DrawList.h"
#include "core/Vec.h"

#include <span>
#include <string_view>
#include <vector>

namespace eng {

class Painter {
 public:
  // Draws into `list` (not owned; must outlive the painter); `toPixels` maps local units to pixels.
  Painter(DrawList& list, Affine2 toPixels);

  // Nested groups: Push composes `local` after the current transform and saves the opacity.
  void Push(const Affine2& local = Affine2::Identity());
  void Pop();
  // Alpha factor in [0, 1] for this group, multiplied with the enclosing groups'; Pop restores it.
  void SetOpacity(float opacity);
  float Opacity() const { return state_.back().opacity; }
  const Affine2& Transform() const { return state_.back().m; }
  // Pixels per local unit under the current transform (geometric mean of the axes).
  float PixelsPerUnit() const;
  // A screen direction (x right, y up, length in local units) as a local vector of that length,
  // so shadows and highlights keep to the screen however the group is rotated.
  Vec2 ScreenDir(Vec2 upRight) const;
  DrawList& List() { return list_; }
  // Layers: the drawing so far (since the last mark) is one layer of the list, named after the
  // renderer the painter draws for. A piece whose lower part stays still while its top moves ends
  // a layer between them, so a window keeps the still part in a texture.
  void SetLayerId(uint64_t id) {
    layerId_ = id;
    sublayer_ = 0;
  }
  void EndLayer() {
    // Renderer ids are addresses (below 2^48): the high bits number the parts without a clash.
    list_.MarkLayer(layerId_ ? layerId_ ^ (uint64_t(++sublayer_) << 56) : 0);
  }

  // Filled shapes; angles are radians counter-clockwise from local +x.
  void Circle(Vec2 c, float r, Color color);
  void Ellipse(Vec2 c, Vec2 radii, Color color, float rotation = 0);
  void Ring(Vec2 c, float rIn, float rOut, Color color);
  void Pie(Vec2 c, float r, float a0, float a1, Color color);
  // A sector shading from `inner` at the centre to `outer` at the rim (light rays, glows).
  void Pie(Vec2 c, float r, float a0, float a1, Color inner, Color outer);
  void Polygon(std::span<const Vec2> points, Color color);  // convex or concave, no holes
  void Rect(Vec2 centre, Vec2 size, Color color);
  void RoundedRect(Vec2 centre, Vec2 size, float radius, Color color);
  void Star(Vec2 c, float rOuter, float rInner, int points, Color color, float rotation = 0);
  // Indexed triangles with a colour per vertex (`colors` empty: `color` for all), blended across
  // each triangle and without an edge fringe: for generated meshes whose outline is drawn apart.
  void Mesh(std::span<const Vec2> vertices, std::span<const int> triangles, std::span<const Color> colors, Color color);

  // Strokes, `width` in local units, centred on the path.
  void Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps = true);
  void Polyline(std::span<const Vec2> points, float width, Color color, bool closed = false, bool roundCaps = true);
  void Arc(Vec2 c, float r, float a0, float a1, float width, Color color, bool roundCaps = false);

  // Gradients: `top` at local +y, `bottom` at local -y.
  void GradientRect(Vec2 centre, Vec2 size, Color top, Color bottom);
  void GradientRoundedRect(Vec2 centre, Vec2 size, float radius, Color top, Color bottom);
  // `inner` at c + focus (keep it inside the circle) fading to `outer` at the rim.
  void RadialGradientCircle(Vec2 c, float r, Color inner, Color outer, Vec2 focus = {0, 0});

  // Shapes with a dark outline of `outline` width straddling the edge.
  void OutlinedCircle(Vec2 c, float r, Color fill, float outline, Color line = Palette::Outline());
  void OutlinedEllipse(Vec2 c, Vec2 radii, Color fill, float outline, Color line = Palette::Outline(),
                       float rotation = 0);
  void OutlinedRoundedRect(Vec2 centre, Vec2 size, float radius, Color fill, float outline,
                           Color line = Palette::Outline());
  void OutlinedPolygon(std::span<const Vec2> points, Color fill, float outline, Color line = Palette::Outline());
  void OutlinedStar(Vec2 c, float rOuter, float rInner, int points, Color fill, float outline,
                    Color line = Palette::Outline(), float rotation = 0);
  void OutlinedLine(Vec2 a, Vec2 b, float width, Color fill, float outline, Color line = Palette::Outline());

  // Soft shadows: the shape moved by `offset`, fading out over `blur` (local units) at its edge.
  void SoftShadow(std::span<const Vec2> convexOutline, Vec2 offset, float blur, Color color = Palette::Shadow());
  void CircleShadow(Vec2 c, float r, Vec2 offset, float blur, Color color = Palette::Shadow());
  void RoundedRectShadow(Vec2 centre, Vec2 size, float radius, Vec2 offset, float blur,
                         Color color = Palette::Shadow());

  // Text centred at `at` (or anchored by style.align), `sizeUnits` em tall, upright on screen
  // unless the group is rotated; `maxWidthUnits` > 0 shrinks it to fit. style.sizePx is
  // replaced by sizeUnits and style.outlinePx counts in local units too.
  void Text(std::string_view utf8, Vec2 at, float sizeUnits, TextStyle style, float maxWidthUnits = 0);

  // Outline points (local units) of the shapes above, for callers building their own.
  static void CirclePoints(Vec2 c, Vec2 radii, float rotation, int segments, std::vector<Vec2>* out);
  static void RoundedRectPoints(Vec2 centre, Vec2 size, float radius, int cornerSegments, std::vector<Vec2>* out);
  // A convex outline moved outward (by > 0) or inward by `by` units along every edge.
  static void OffsetConvex(std::span<const Vec2> points, float by, std::vector<Vec2>* out);
  // Radii of the star grown (by > 0) or shrunk by `by` units at every edge.
  static void StarOffset(float rOuter, float rInner, int points, float by, float* outRo, float* outRi);
  // Segments for a full circle of this many pixels radius (smooth to a quarter pixel).
  static int SegmentsFor(float radiusPx);

 private:
  uint64_t layerId_ = 0;
  int sublayer_ = 0;
  struct State {
    Affine2 m;
    float opacity = 1;  // effective
    float base = 1;     // the enclosing groups' product
  };
  // Convex: a zig-zag strip from the top, so every triangle spans a thin band; rasterisers that
  // scan bounding boxes (SDL's software one) pay for slivers from a fan. FanFirst: a fan from
  // point 0 (pies). FanCentre: a fan from an extra centre point (stars). EarClip: anything else.
  enum class Fill { Convex, FanFirst, FanCentre, EarClip };

  SDL_Color Px(Color c) const;
  float RadiusPx(Vec2 radii) const;
  // Fills local points: transforms them, then fans or ear-clips and adds the fringe.
  void FillLocal(std::span<const Vec2> pts, Color color, Fill mode);
  // The workers, all in frame pixels; with `cols` set, cols_ holds a colour per point instead
  // of the flat `color`.
  void FillPx(std::vector<Vec2>& pts, bool cols, SDL_Color color, Fill mode, Vec2 centre, SDL_Color centreColor);
  // Triangles over a convex outline whose points start at vertex `base`, top to bottom.
  void ConvexStrip(const std::vector<Vec2>& pts, int base);
  void StrokePx(std::vector<Vec2>& pts, float halfWidth, SDL_Color color, bool closed);
  void FeatherPx(std::vector<Vec2>& pts, float inset, float outset, SDL_Color color);
  // Outward miter normals of a closed outline into normals_; false for a degenerate outline.
  bool OutlineNormals(const std::vector<Vec2>& pts);
  void CapPx(Vec2 end, Vec2 dir, float halfWidth, SDL_Color color);

  DrawList& list_;
  std::vector<State> state_;
  std::vector<Vec2> local_, px_, cap_, normals_;
  std::vector<SDL_Color> cols_;
  std::vector<int> tris_;
};

}  // namespace eng
