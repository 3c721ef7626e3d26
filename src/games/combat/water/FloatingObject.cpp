/*
 * Exposes the floating box's size as a field scenes can set.
 */
#include "FloatingObject.h"

namespace pg {

void FloatingObject::Register(eng::Module& m) {
  m.Type<FloatingObject>("FloatingObject").Field("floatingArea", &FloatingObject::floatingArea);
}

}  // namespace pg
