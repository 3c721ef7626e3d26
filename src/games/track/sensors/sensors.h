#pragma once
// Nearest-object sensors the bots of many games share, and the distance orders they sort by.

#include "DistanceComparer.h"
#include "DistanceComparer3D.h"
#include "LayerMask.h"
#include "ObjectSens.h"
#include "ObjectSens3D.h"
#include "Sense.h"

namespace pg {
// The sensors module's entry point: Sense, ObjectSens, ObjectSens3D and the distance orders.
void RegisterSensorsModule(eng::Module& m);
}  // namespace pg
