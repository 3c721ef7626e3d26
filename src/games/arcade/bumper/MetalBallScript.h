#pragma once
// A metal ball of the bumper-car arena: launched along its up direction, it bounces off walls,
// cars and other balls by mirroring the way it came (a slow one leaves a car half as fast again),
// and costs a seat a life when it rolls into that seat's goal, where it sinks and is removed.

#include "engine/engine.h"

namespace pg {

class BumperCarGameController;

class MetalBallScript : public eng::Behaviour {
 public:
  // Scene fields.
  float Speed = 5;  // launch speed, units per second
  eng::ClipRef SpawnSound, TriggerSound1, TriggerSound2, HitSound1, HitSound2, HitSound3;
  eng::Ref<eng::GameObject> Shell;  // the child with the ball's collider (put away once it scores)
  float SlowSpeed = 5;              // below this a car sends it off half as fast again
  // Seconds a ball may bounce between walls alone before its next wall bounce takes a kink, so a
  // ball running along a closed stretch for ever leaves it (0: never).
  float RestlessAfter = 12;

  // State.
  float mySpeed = 0;    // speed in the last physics step
  eng::Vec2 oldVel{};   // velocity in the last physics step

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Delayed calls.
  void ChangeLayer();
  void DestroyObject();

  // True once the ball has gone into a goal.
  bool scored() const { return scored_; }

  static void Register(eng::Module& m);

 private:
  eng::Rigidbody2D* rb_ = nullptr;
  eng::AudioSource* source_ = nullptr;
  eng::ArtRenderer* look_ = nullptr;
  BumperCarGameController* controller_ = nullptr;
  bool scored_ = false;
  float sinking_ = 0;    // seconds since it went into a goal
  float sinceCar_ = 0;   // seconds since it last met a car (or was launched)
};

}  // namespace pg
