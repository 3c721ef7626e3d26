/*
 * Supplies followers with a waypoint list, filled on first use, and with the step that moves them.
 */
#include "TransformPathScript.h"

namespace pg {
using namespace eng;

namespace {
void Gather(const Transform& t, std::vector<Ref<GameObject>>& out) {
  for (GameObject* c : t.children()) {
    out.emplace_back(c);
    Gather(c->transform, out);
  }
}
}  // namespace

const std::vector<Ref<GameObject>>& TransformPathScript::Points() {
  if (!gathered_) {
    // Set even when nothing is found, so an empty path is not searched again on each call.
    gathered_ = true;
    if (path_objs.empty()) Gather(transform(), path_objs);
  }
  return path_objs;
}

void MoveTowards(GameObject& self, Vec2 target, float step) {
  Vec3 at = self.transform.position();
  Vec2 to = target - at.xy();
  float len = to.Length();
  // Landing on the target avoids overshoot and, for steps from 0 up, division by a zero length.
  // With len 10 and step 2 it covers a fifth.
  Vec2 next = len <= step ? target : at.xy() + to * (step / len);
  self.transform.SetPosition({next, at.z});
}

void TransformPathScript::Register(Module& m) {
  m.Type<TransformPathScript>("TransformPathScript")
      .Field("RayColor", &TransformPathScript::RayColor)
      .Field("path_objs", &TransformPathScript::path_objs);
}

}  // namespace pg
