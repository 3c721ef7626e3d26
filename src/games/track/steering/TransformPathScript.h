#pragma once
// A path of waypoints: every object below this one (children, grandchildren, depth first in
// hierarchy order), unless the scene lists them in path_objs itself. Followers circle it or slide
// to one of its points.

#include "engine/engine.h"

#include <vector>

namespace pg {

class TransformPathScript : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Color RayColor{255, 235, 4, 255};        // the colour editors draw the path in
  std::vector<eng::Ref<eng::GameObject>> path_objs;  // the waypoints, in order

  // The waypoints, gathered from below this object the first time when the scene lists none.
  const std::vector<eng::Ref<eng::GameObject>>& Points();

  static void Register(eng::Module& m);

 private:
  bool gathered_ = false;
};

// Moves `self` straight towards `target` by at most `step` in the x-y plane, keeping its depth; a
// body on the object moves with it.
void MoveTowards(eng::GameObject& self, eng::Vec2 target, float step);

}  // namespace pg
