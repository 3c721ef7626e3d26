/*
 * Registers the water behaviours with their module first, then the splash clips they can play.
 */
#include "WaterClips.h"
#include "water.h"

namespace pg {

void RegisterWaterModule(eng::Module& m) {
  Water2D::Register(m);
  Buoyancy2D::Register(m);
  FloatingObject::Register(m);
  WaterSpawner::Register(m);
  WaterMover::Register(m);
  WaterTester::Register(m);
  RegisterWaterClips(m);
}

}  // namespace pg
