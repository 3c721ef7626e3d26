/*
 * Start books the object's removal once, with its delay; Update then shifts it along its current
 * up axis, scaled by frame time.
 */
#include "WaterMover.h"

namespace pg {
using namespace eng;

void WaterMover::Start() { World::Current()->Destroy(&gameObject(), LifeTime); }

void WaterMover::Update() {
  Vec3 p = transform().position() + transform().up() * (Speed * Time::deltaTime);
  transform().SetPosition(p);
}

void WaterMover::Register(Module& m) {
  m.Type<WaterMover>("WaterMover").Field("Speed", &WaterMover::Speed).Field("LifeTime", &WaterMover::LifeTime);
}

}  // namespace pg
