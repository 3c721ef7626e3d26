#include "DistanceComparer3D.h"

#include <cassert>

namespace pg {

// Works out the same squared sum as Key, so the two must change together. An object 6 units
// straight behind the reference counts 36 here, not 0.
int DistanceComparer3D::Compare(const eng::Collider2D* a, const eng::Collider2D* b) const {
  assert(CompareTransform && a && b);
  eng::Vec3 o = CompareTransform->position();
  eng::Vec3 pa = a->transform().position() - o, pb = b->transform().position() - o;
  float da = pa.x * pa.x + pa.y * pa.y + pa.z * pa.z;
  float db = pb.x * pb.x + pb.y * pb.y + pb.z * pb.z;
  return da < db ? -1 : da > db ? 1 : 0;
}

}  // namespace pg
