/*
 * Registers the three sensor types for scenes, listing the search radius and layer mask of each
 * here instead of calling their own Register methods.
 */
#include "sensors.h"

namespace pg {

void RegisterSensorsModule(eng::Module& m) {
  m.Type<Sense>("Sense").Field("checkRadius", &Sense::checkRadius).Field("CheckLayers", &Sense::CheckLayers);
  m.Type<ObjectSens>("ObjectSens")
      .Field("checkRadius", &ObjectSens::checkRadius)
      .Field("CheckLayers", &ObjectSens::CheckLayers);
  m.Type<ObjectSens3D>("ObjectSens3D")
      .Field("checkRadius", &ObjectSens3D::checkRadius)
      .Field("CheckLayers", &ObjectSens3D::CheckLayers);
}

}  // namespace pg
