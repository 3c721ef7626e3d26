#include "DistanceComparer.h"

#include <cassert>

namespace pg {

int DistanceComparer::Compare(const eng::Collider2D* a, const eng::Collider2D* b) const {
  assert(CompareTransform && a && b);
  eng::Vec2 o = CompareTransform->position().xy();
  float da = (a->transform().position().xy() - o).SqrLength();
  float db = (b->transform().position().xy() - o).SqrLength();
  return da < db ? -1 : da > db ? 1 : 0;
}

}  // namespace pg
