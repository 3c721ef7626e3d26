#pragma once
// A cannonball: one launch impulse along its right axis, then it flies and falls. Sinking a ship of
// another colour scores +1 for its cannon's seat, one of its own colour -1; a ball that slows down
// in the water goes under with a swirl of bubbles, and one still flying after LifeTime is removed.
// Its object name is the ship name of its seat's colour ("ShipRed", ...).

#include "engine/engine.h"

namespace pg {

class SeaBattleController;

class CannonBallScript : public eng::Behaviour {
 public:
  // Scene fields.
  float ForcePower = 12;  // launch impulse
  float LifeTime = 3.5f;  // seconds
  eng::Prefab BigExplosion, ShipRuin, Splash, TextPrefab;
  // Linear drag once the ball is in the water: it slows there, not in the air.
  float WaterDrag = 7;

  // State.
  float MoveSpeed = 0;  // speed at the last step
  bool InWater = false;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);

 private:
  eng::Rigidbody2D* rb_ = nullptr;
  SeaBattleController* controller_ = nullptr;
  bool spent_ = false;
};

}  // namespace pg
