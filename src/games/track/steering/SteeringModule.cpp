/*
 * Registers the steering types with a module that requires "sensors".
 */
#include "steering.h"

namespace pg {

void RegisterSteeringModule(eng::Module& m) {
  m.Require("sensors");
  AiSteer::Register(m);
  AiScript::Register(m);
  TransformPathScript::Register(m);
  MoveOnPath::Register(m);
  MoveOnPathScript::Register(m);
}

}  // namespace pg
