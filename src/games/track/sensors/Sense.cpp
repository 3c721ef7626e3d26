#include "Sense.h"

#include "DistanceComparer.h"
#include "SensorQuery.h"

namespace pg {

void Sense::Update() {
  auto found = sensors::Nearest(transform().position().xy(), checkRadius, CheckLayers, DistanceComparer(&transform()));
  if (!found.empty()) Puck = found.front()->attachedRigidbody();
}

void Sense::Register(eng::Module& m) {
  m.Type<Sense>("Sense").Field("checkRadius", &Sense::checkRadius).Field("CheckLayers", &Sense::CheckLayers);
}

}  // namespace pg
