#include "Sense.h"

#include "DistanceComparer.h"
#include "SensorQuery.h"

namespace pg {

void Sense::Update() {
  // One pass for the minimum is enough here, as no sorted list is kept. A hit on a collider
  // without a body empties Puck.
  if (eng::Collider2D* c =
          sensors::NearestOne(transform().position().xy(), checkRadius, CheckLayers, DistanceComparer(&transform())))
    Puck = c->attachedRigidbody();
}

void Sense::Register(eng::Module& m) {
  m.Type<Sense>("Sense").Field("checkRadius", &Sense::checkRadius).Field("CheckLayers", &Sense::CheckLayers);
}

}  // namespace pg
