#pragma once
// The road of a race map, built from its waypoint loop: a smooth closed track of `Width` through
// the waypoints, walls along both edges (cut open where the road crosses itself), a wall round
// the screen, and the drawing of ground, verge, road, kerbs, walls and scenery in a theme.

#include "TrackArt.h"
#include "TrackGeometry.h"

#include <memory>
#include <vector>

namespace pg {

class RaceTrack : public eng::Renderer2D {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> Path;  // the waypoint loop the road follows
  float Width = 1.8f;              // wall to wall, world units
  int Theme = 0;                   // 0 meadow, 1 desert, 2 snow, 3 autumn, 4 tropical, 5 city
  eng::Vec2 Bounds{9.6f, 5.4f};    // half size of the walled play area
  int Scenery = 60;                // how many pieces of scenery to try to place

  void Awake() override;
  void Draw(eng::DrawContext& ctx) override;

  // Null until Awake found at least three waypoints.
  const TrackGeometry* geometry() const { return geometry_.get(); }

 private:
  struct Kerb {
    eng::Vec2 a, b;
    bool light;
  };
  void BuildWalls();
  void BuildDecor();
  void DrawTrack(eng::Painter& p);
  std::unique_ptr<TrackGeometry> geometry_;
  std::vector<TrackGeometry::Chain> walls_, edgeLines_;
  std::vector<Kerb> kerbs_;
  std::vector<trackart::Decor> decor_;
  // The drawing is the same every frame under the same view: built once, then copied.
  struct Drawn {
    eng::Affine2 view;
    float opacity = -1;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;  // from the first of `verts`
  };
  Drawn drawn_;
};

}  // namespace pg
