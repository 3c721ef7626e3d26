#include "DistanceComparer.h"

#include <cassert>

namespace pg {

int DistanceComparer::Compare(const eng::Collider2D* a, const eng::Collider2D* b) const {
  assert(CompareTransform && a && b);
  eng::Vec2 o = Origin();
  // Squared distances give the same order without a root: an object 3 across and 4 up has key 25.
  float da = Key(o, a), db = Key(o, b);
  return da < db ? -1 : da > db ? 1 : 0;
}

}  // namespace pg
