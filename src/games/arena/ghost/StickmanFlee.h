#pragma once
// A stickman running from the ghosts. On a bot's stickman it steers the AiSteer beside it: away
// from the nearest ghost its sensor reports, and back towards the middle whenever that ghost is
// far. On a person's stickman it only offers the autopilot the same advice.

#include "games/track/sensors/sensors.h"
#include "games/track/steering/AiSteer.h"

#include "engine/engine.h"

namespace pg {

class StickmanFlee : public eng::Behaviour {
 public:
  // Scene fields.
  float panicDistance = 3;     // escapes only while the way out is this short
  float maxAcceleration = 8;   // the push away, units/s²
  float wanderSpeed = 1.2f;    // drift to the middle when safe, units/s
  eng::Ref<ObjectSens> Sensor;  // finds ghosts (default: on the stickman)
  eng::Ref<AiSteer> Steering;   // default: on the stickman; none on a person's

  // State.
  eng::Ref<eng::GameObject> threat;  // the last ghost found
  float wanderTimer = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  // What a casual person would do with the stick now: run from the ghosts, away from the walls.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);

 private:
  eng::Rigidbody2D* rb_ = nullptr;
};

}  // namespace pg
