#pragma once
// Orders colliders of the screen-plane "3D" objects by their full 3D distance from a reference
// transform, nearest first (depth counts, unlike DistanceComparer).

#include "engine/engine.h"

namespace pg {

class DistanceComparer3D {
 public:
  // The transform distances are measured from; not owned, must outlive the comparer's use.
  explicit DistanceComparer3D(const eng::Transform* compareTransform = nullptr) : CompareTransform(compareTransform) {}
  const eng::Transform* CompareTransform;

  // What Compare compares: the squared 3D distance of c's object from `origin` (Origin()).
  eng::Vec3 Origin() const { return CompareTransform->position(); }
  static float Key(eng::Vec3 origin, const eng::Collider2D* c) {
    eng::Vec3 d = c->transform().position() - origin;
    return d.x * d.x + d.y * d.y + d.z * d.z;
  }
  // Negative when a is nearer than b, 0 at equal squared 3D distance, positive otherwise.
  int Compare(const eng::Collider2D* a, const eng::Collider2D* b) const;
  bool operator()(const eng::Collider2D* a, const eng::Collider2D* b) const { return Compare(a, b) < 0; }
};

}  // namespace pg
