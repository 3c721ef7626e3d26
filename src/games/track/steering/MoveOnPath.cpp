/*
 * Steers by an index into the path's waypoint list, checked on entry, advanced on arrival and
 * wrapped to 0 past the end.
 */
#include "MoveOnPath.h"

namespace pg {
using namespace eng;

void MoveOnPath::Update() {
  TransformPathScript* path = PathToFollow.get();
  if (!path) return;
  const auto& points = path->Points();
  if (points.empty()) return;
  if (CurrentWayPointID < 0 || CurrentWayPointID >= int(points.size())) CurrentWayPointID = 0;
  GameObject* wp = points[size_t(CurrentWayPointID)].get();
  if (!wp) return;
  Vec2 target = wp->transform.position().xy();
  // Measured before the step, so an arrival made by this frame's move counts on the next frame.
  float d = Vec2::Distance(transform().position().xy(), target);
  MoveTowards(gameObject(), target, speed * Time::deltaTime);
  // Needs a reach of 0 or more to advance.
  if (d <= ReachDistance) ++CurrentWayPointID;
  if (CurrentWayPointID >= int(points.size())) CurrentWayPointID = 0;
}

void MoveOnPath::Register(Module& m) {
  m.Type<MoveOnPath>("MoveOnPath")
      .Field("PathToFollow", &MoveOnPath::PathToFollow)
      .Field("CurrentWayPointID", &MoveOnPath::CurrentWayPointID)
      .Field("speed", &MoveOnPath::speed)
      .Field("ReachDistance", &MoveOnPath::ReachDistance);
}

}  // namespace pg
