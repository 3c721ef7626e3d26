#include "Sense.h"

#include "DistanceComparer.h"
#include "SensorQuery.h"

namespace pg {

void Sense::Update() {
  auto found = sensors::Nearest(transform().position().xy(), checkRadius, CheckLayers, DistanceComparer(&transform()));
  if (!found.empty()) Puck = found.front()->attachedRigidbody();
}

}  // namespace pg
