#pragma once
// The water shared by the water scenes: a spring-driven surface, buoyancy, and the spawners,
// movers and tap tester of floating things.

#include "Buoyancy2D.h"
#include "FloatingObject.h"
#include "Water2D.h"
#include "WaterMover.h"
#include "WaterSpawner.h"
#include "WaterTester.h"

namespace pg {
// The water module's entry point: its behaviour types and its splash sounds ("Water.<name>").
void RegisterWaterModule(eng::Module& m);
}  // namespace pg
