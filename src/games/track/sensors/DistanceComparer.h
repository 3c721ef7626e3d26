#pragma once
// Orders 2D colliders by how far their objects are from a reference transform, nearest first.

#include "engine/engine.h"

namespace pg {

class DistanceComparer {
 public:
  // The transform distances are measured from; not owned, must outlive the comparer's use.
  explicit DistanceComparer(const eng::Transform* compareTransform = nullptr) : CompareTransform(compareTransform) {}
  const eng::Transform* CompareTransform;

  // What Compare compares: the squared distance of c's object from `origin` (Origin()) in the x-y plane.
  eng::Vec2 Origin() const { return CompareTransform->position().xy(); }
  static float Key(eng::Vec2 origin, const eng::Collider2D* c) {
    return (c->transform().position().xy() - origin).SqrLength();
  }
  // Negative when a is nearer than b, 0 at equal squared distance (in the x-y plane), positive otherwise.
  int Compare(const eng::Collider2D* a, const eng::Collider2D* b) const;
  // Strict "a is nearer", for std::sort.
  bool operator()(const eng::Collider2D* a, const eng::Collider2D* b) const { return Compare(a, b) < 0; }
};

}  // namespace pg
