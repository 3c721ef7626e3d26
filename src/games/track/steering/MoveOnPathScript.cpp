/*
 * While released, draws the object each frame towards the one waypoint its index names.
 */
#include "MoveOnPathScript.h"

namespace pg {
using namespace eng;

void MoveOnPathScript::Update() {
  if (!IsMove) return;
  TransformPathScript* path = PathToFollow.get();
  if (!path) return;
  const auto& points = path->Points();
  if (points.empty()) return;
  // An index outside the list falls back to the first waypoint and stays so.
  if (CurrentWayPointID < 0 || CurrentWayPointID >= int(points.size())) CurrentWayPointID = 0;
  // Repeated after arrival too, so the object follows if its waypoint moves.
  if (GameObject* wp = points[size_t(CurrentWayPointID)].get())
    MoveTowards(gameObject(), wp->transform.position().xy(), speed * Time::deltaTime);
}

void MoveOnPathScript::Register(Module& m) {
  m.Type<MoveOnPathScript>("MoveOnPathScript")
      .Field("PathToFollow", &MoveOnPathScript::PathToFollow)
      .Field("CurrentWayPointID", &MoveOnPathScript::CurrentWayPointID)
      .Field("speed", &MoveOnPathScript::speed)
      .Field("ReachDistance", &MoveOnPathScript::ReachDistance)
      .Field("IsMove", &MoveOnPathScript::IsMove);
}

}  // namespace pg
