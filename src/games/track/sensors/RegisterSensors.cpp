#include "sensors.h"

namespace pg {

void RegisterSensorTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = eng::TypeRegistry::Get();
  r.Register<Sense>("Sense").Field("checkRadius", &Sense::checkRadius).Field("CheckLayers", &Sense::CheckLayers);
  r.Register<ObjectSens>("ObjectSens")
      .Field("checkRadius", &ObjectSens::checkRadius)
      .Field("CheckLayers", &ObjectSens::CheckLayers);
  r.Register<ObjectSens3D>("ObjectSens3D")
      .Field("checkRadius", &ObjectSens3D::checkRadius)
      .Field("CheckLayers", &ObjectSens3D::CheckLayers);
}

}  // namespace pg
