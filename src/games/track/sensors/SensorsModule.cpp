/*
 * Registers the three sensors through each type's own Register.
 */
#include "sensors.h"

namespace pg {

void RegisterSensorsModule(eng::Module& m) {
  Sense::Register(m);
  ObjectSens::Register(m);
  ObjectSens3D::Register(m);
}

}  // namespace pg
