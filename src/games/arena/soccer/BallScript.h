#pragma once
// The soccer ball: kicked away from any player that touches it, and a goal for the other team when
// it enters a team's goal. It also keeps how it has rolled, for its look.

#include "engine/engine.h"

namespace pg {

class SoccerGameController;

class BallScript : public eng::Behaviour {
 public:
  // Scene fields.
  float force = 5;                     // size of a kick (impulse, N s)
  eng::Ref<SoccerGameController> SGC;  // the match (default: the scene's controller)

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // How the ball has turned while rolling on the field (a 3D turn: the look shows its patches move).
  const eng::Quat& roll() const { return roll_; }

  static void Register(eng::Module& m);

 private:
  SoccerGameController* Match() const;
  eng::Rigidbody2D* rb_ = nullptr;
  float radius_ = 0.3f;
  eng::Quat roll_;
};

// Draws the ball with its patches where its roll has turned them, and a shadow under it.
class SoccerBallLook : public eng::Renderer2D {
 public:
  float radius = 0.3f;  // world units
  void Awake() override;
  void Draw(eng::DrawContext& ctx) override;

 private:
  BallScript* ball_ = nullptr;
};

}  // namespace pg
