#pragma once
// Nearest-object sensors the bots of many games share, and the distance orders they sort by.

#include "DistanceComparer.h"
#include "DistanceComparer3D.h"
#include "LayerMask.h"
#include "ObjectSens.h"
#include "ObjectSens3D.h"
#include "Sense.h"

namespace pg {
// Registers Sense, ObjectSens and ObjectSens3D with the type registry (once).
void RegisterSensorTypes();
}  // namespace pg
