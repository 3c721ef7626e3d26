#pragma once
// A paddle that slides along one axis between two bounds. A person's paddle starts moving at the
// first press of its button and each press sends it the other way (tilting its picture to show
// it); a bot paddle follows the nearest ball its sensor finds, inside its zone. Bumper cars drive
// their cars with it; any game with a one-button paddle can.

#include "PlayerBoundary.h"

#include "engine/engine.h"

namespace pg {

class Sense;

class BallPlayerscript : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;                         // set by the controller that uses the paddle
  bool IsMove = false;                             // set and cleared by that controller (the paddle itself ignores it)
  float Speed = 5;    // units per second; a bot's top speed unless AISpeed is set
  float AISpeed = 0;       // a bot's top speed, units per second (0: Speed)
  float ReactionTime = 0;  // a bot's seconds between looks at the ball (0: every physics step)
  eng::Ref<eng::GameObject> CarObject;             // the picture tilted at each press
  bool IsXPos = true;                              // moves along x (else along y)
  eng::Vec3 MinPosition, MaxPosition;              // a person's paddle: the ends of its axis
  eng::Ref<eng::GameObject> CheckTarget;           // the object carrying the Sense that finds balls
  eng::Ref<eng::GameObject> PlayerBoundaryHolder;  // bot: four markers (top, bottom, left, right)
  float Tilt = 4;                                  // degrees the picture leans at each press

  // State.
  bool IsStart = false;  // a person's paddle: moving since the first press
  float curSpeed = 0;    // signed speed along the paddle's right axis
  int RandomSpeed = 0;   // 0 or 1: which way the next press sends it
  PlayerBoundary playerBoundary;
  eng::Ref<eng::Rigidbody2D> Puck;  // the ball the sensor found
  eng::Vec2 targetPosition;         // bot: the ball's place kept inside the zone

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  // Operations: the seat's button. A press turns the paddle round (ignored for a bot); a release
  // does nothing.
  void PressButton();
  void ButtonUp() {}

  static void Register(eng::Module& m);
  // What a casual person does with the button: starts the paddle, and turns it round when the
  // nearest ball is behind it.
  eng::AutopilotHint PaddleHint() const;

 private:
  // The ball the sensor reports, while it is still in play.
  eng::GameObject* BallSeen() const;
  float Axis(eng::Vec2 p) const { return IsXPos ? p.x : p.y; }
  // Brings the paddle to `next` during this step (a kinematic body is given the speed for it, so
  // it hits balls as a moving body does).
  void MoveTo(eng::Vec2 next);

  eng::Rigidbody2D* rb_ = nullptr;
  Sense* sensor_ = nullptr;
  float sinceLook_ = 1e9f;  // bot: seconds since it last looked
};

}  // namespace pg
