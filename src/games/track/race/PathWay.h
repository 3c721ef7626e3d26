#pragma once
// Sits on the object that holds a waypoint loop. With DrawInGame on (or F3 pressed in a window) it
// draws the loop over the scene: a line from each waypoint to the previous one, closing the loop,
// and a dot at each waypoint. It changes nothing in the game.

#include "engine/engine.h"

#include <vector>

namespace pg {

class PathWay : public eng::Renderer2D {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Color lineColor{255, 255, 255, 255};
  bool DrawInGame = false;

  void Update() override;
  void Draw(eng::DrawContext& ctx) override;

  // The waypoints' world positions: every object below this one, depth first.
  std::vector<eng::Vec2> Points() const;
};

}  // namespace pg
