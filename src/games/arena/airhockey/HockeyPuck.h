#pragma once
// The puck: it glides without friction, bounces off the rim, takes a mallet's speed when struck,
// scores in a goal's mouth, and is faced off again when it leaves the table or stays in one spot too long.

#include "HockeyRules.h"

#include "engine/engine.h"

namespace pg {

// A goal's mouth: a puck entering it scores for `Scorer` (0 Red, 1 Blue).
class HockeyGoal : public eng::Behaviour {
 public:
  int Scorer = 0;
  static void Register(eng::Module& m);
};

class HockeyPuck : public eng::Behaviour {
 public:
  // Scene fields.
  float MaxSpeed = 15;       // units per second
  float Bounce = 0.9f;       // share of the closing speed a mallet's hit gives back
  float StillRadius = 0.6f;  // a puck that stays this near one spot...
  float StillSeconds = 3;    // ...this long is faced off again
  eng::ClipRef WallSound;

  // State.
  float stillFor = 0;
  eng::Vec2 stillAt{};  // where it has been staying
  float flash = 0;  // seconds left of the glow after a hit

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnCollisionStay2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // The puck's velocity after a mallet at `malletAt` moving at `malletVelocity` meets it.
  static eng::Vec2 Struck(eng::Vec2 puckAt, eng::Vec2 puckVelocity, eng::Vec2 malletAt, eng::Vec2 malletVelocity,
                          float bounce, float maxSpeed);

  static void Register(eng::Module& m);

 private:
  void Hit(const eng::Collision2D& c, bool first);
  eng::Rigidbody2D* rb_ = nullptr;
  eng::ArtRenderer* art_ = nullptr;
};

}  // namespace pg
