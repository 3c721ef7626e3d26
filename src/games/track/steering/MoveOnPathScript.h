#pragma once
// Slides to one waypoint of a path once released (IsMove) and stays there: a trap's one move.

#include "TransformPathScript.h"

namespace pg {

class MoveOnPathScript : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Ref<TransformPathScript> PathToFollow;
  int CurrentWayPointID = 0;  // the waypoint it slides to
  float speed = 0;            // units/s
  float ReachDistance = 1;    // units (not read: it never moves on)
  bool IsMove = false;        // released

  void Update() override;

  static void Register(eng::Module& m);
};

}  // namespace pg
