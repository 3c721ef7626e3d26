#pragma once
// Swims (or sails) a route of waypoints: turns towards the next one, pushes itself along its own
// right axis up to a speed cap, and moves on to the following waypoint once near. Ships leave at a
// collider tagged "Finish"; everything else loops its route for ever.

#include "engine/engine.h"

#include <vector>

namespace pg {

class SharkScript : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Ref<eng::GameObject> Path;  // its descendants, depth first, are the waypoints
  bool IsShip = false;             // removed at the "Finish"
  bool IsBats = false;             // capped at MaxSpeed instead of 3
  float speed = 5;                 // pushing force
  float MaxSpeed = 5;
  float MaxSteerAngle = 45;

  // State.
  float MoveSpeed = 0;  // speed measured at the last step
  std::vector<eng::Ref<eng::GameObject>> nodes;
  int curnode = 0;
  eng::Quat LastRotation;
  eng::Vec2 targetVelocity;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);

 private:
  eng::Rigidbody2D* rb_ = nullptr;
};

}  // namespace pg
