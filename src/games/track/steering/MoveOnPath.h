#pragma once
// Circles a path for ever: each frame it moves towards its waypoint at `speed` and, once it was
// within ReachDistance of it at the frame's start, heads for the next one (after the last, the
// first). A follower too slow to come within reach never leaves its waypoint.

#include "TransformPathScript.h"

namespace pg {

class MoveOnPath : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Ref<TransformPathScript> PathToFollow;
  int CurrentWayPointID = 0;  // the waypoint being approached
  float speed = 0;            // units/s
  float ReachDistance = 1;    // units

  void Update() override;

  static void Register(eng::Module& m);
};

}  // namespace pg
