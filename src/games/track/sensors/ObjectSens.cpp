#include "ObjectSens.h"

#include "DistanceComparer.h"
#include "SensorQuery.h"

namespace pg {

void ObjectSens::Update() {
  // One scratch list serves all instances and is overwritten by the next update, so the results
  // are copied into Colliders. Puck is set only on a hit and otherwise keeps its last object.
  static std::vector<eng::Collider2D*> found;
  sensors::Nearest(transform().position().xy(), checkRadius, CheckLayers, DistanceComparer(&transform()), found);
  Colliders.assign(found.begin(), found.end());
  if (!found.empty()) Puck = &found.front()->gameObject();
}

void ObjectSens::Register(eng::Module& m) {
  m.Type<ObjectSens>("ObjectSens")
      .Field("checkRadius", &ObjectSens::checkRadius)
      .Field("CheckLayers", &ObjectSens::CheckLayers);
}

}  // namespace pg
