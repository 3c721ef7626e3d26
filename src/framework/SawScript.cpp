/*
 * Spins the object at a frame-rate independent speed by scaling each step with deltaTime.
 */
#include "SawScript.h"

namespace pg {
using namespace eng;

void SawScript::Update() { transform().RotateZ(RotationSpeed * Time::deltaTime); }

void SawScript::Register(Module& m) {
  m.Type<SawScript>("SawScript").Field("RotationSpeed", &SawScript::RotationSpeed);
}

}  // namespace pg
