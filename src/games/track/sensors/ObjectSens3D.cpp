#include "ObjectSens3D.h"

#include "DistanceComparer3D.h"
#include "SensorQuery.h"

namespace pg {

void ObjectSens3D::Update() {
  Timer += eng::Time::deltaTime;
  static std::vector<eng::Collider2D*> found;
  // The range test is a circle in the x-y plane and depth affects only the order: a collider close
  // in the plane but 10 units deep is still listed, just later.
  sensors::Nearest(transform().position().xy(), checkRadius, CheckLayers, DistanceComparer3D(&transform()), found);
  Colliders.assign(found.begin(), found.end());
  if (!found.empty()) Puck = &found.front()->gameObject();
}

void ObjectSens3D::Register(eng::Module& m) {
  m.Type<ObjectSens3D>("ObjectSens3D")
      .Field("checkRadius", &ObjectSens3D::checkRadius)
      .Field("CheckLayers", &ObjectSens3D::CheckLayers);
}

}  // namespace pg
