#pragma once
// A soccer player. A person's player walks where the seat's stick points and turns to face that
// way; a bot walks to the ball inside its zone, gets behind it and dribbles it towards the goal
// it attacks. Touching another player pushes it off; touching the ball lets the ball kick away.

#include "PlayerBoundary.h"
#include "SoccerRules.h"

#include "engine/engine.h"
#include "games/track/sensors/sensors.h"

#include <optional>
#include <string>

namespace pg {

class SoccerPlayer : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;                    // set by the controller for the bot of team Blue
  bool IsSMove = false;                       // released: set at the start signal, cleared at game over
  float MoveSpeed = 4;                        // walking speed, units per second; a bot's top speed
  float force = 3;                            // push received when touching another player (impulse, N s)
  std::string HorizontalAxys, VertivcalAxys;  // the seat's joystick axes
  eng::ClipRef Step1, Step2, Ball1, Ball2;    // footsteps; kicks (played on the ball's own source)
  eng::Ref<eng::AudioSource> Source;          // the player's own (default: on its object)
  // The goal the player's team attacks: a bot gets behind the ball on the line to it, a person's
  // autopilot hint points there.
  eng::Ref<eng::GameObject> AttackGoal;
  // Bot.
  eng::Ref<eng::GameObject> PlayerBoundaryHolder;          // four markers: top, bottom, left, right (a
                                                           // person's hint keeps to the zone too)
  float SensorLenght = 1.5f;                               // length of the look-ahead ray's direction
  eng::Vec3 frontSensorPos{0.4f, 0, 0};                    // its y shifts the ray's origin along the up axis
  LayerMask layerMask = LayerMask::AllExcept({"Bullet"});  // what the look-ahead ray sees
  float ReactionTime = 0;  // bot: seconds between its looks at the game (0: every physics step)
  float AimError = 0;      // bot: at each look it aims up to this far (units) beside the goal's middle

  // State.
  float RotationAngle = 0;          // last facing angle computed, degrees
  eng::Quat LastRotation;           // rotation at the end of the last physics step
  float StepTimer = 0;              // seconds since the last footstep
  eng::Ref<eng::Rigidbody2D> Puck;  // bot: the ball its sensor found
  PlayerBoundary playerBoundary;    // bot: its zone
  eng::Vec3 targetPosition;         // bot: where it walks to
  bool BallColl = false;            // touching the ball

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnCollisionExit2D(const eng::Collision2D& c) override;

  // Pushes the player at once (a knock it recovers from over about a second).
  void Knock(eng::Vec2 impulse);
  // Velocity the player carries from knocks, units per second.
  eng::Vec2 knock() const { return knock_; }

  static void Register(eng::Module& m);
  // What a casual person would do with this player's stick: run at the ball, round it when it is
  // on the wrong side, and through it towards the goal the team attacks.
  eng::AutopilotHint PlayerHint() const;

 private:
  eng::Vec2 Stick() const;
  void HumanStep();
  void BotStep();
  // The ball's object while it is in play (after a goal it is put away until the kick-off).
  eng::GameObject* BallInPlay() const;
  void Walk(eng::Vec2 velocity);
  void WatchForStall();
  // Where to go for the ball at `ballAt`: behind it on the line to the goal attacked, inside the
  // zone; straight at it when the zone leaves no room behind it.
  // `way` holds the bot to its last choice; without it the way is chosen afresh.
  eng::Vec2 Approach(eng::Vec2 at, eng::Vec2 ballAt, std::optional<soccer::Approach> way = std::nullopt) const;
  // The point of the attacked goal aimed at (the bot's aim wanders beside its middle).
  eng::Vec2 Aim(eng::Vec2 ballAt) const;
  void Footsteps();
  void PlayClip(const char* clip);
  float Reach() const;

  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  Sense* sensor_ = nullptr;
  eng::Vec2 knock_{};
  eng::Vec2 walk_{};                                 // the walking part of the last step's velocity
  bool aiming_ = false;                              // bot: a target was taken since the kick-off
  float sinceLook_ = 1e9f;                           // bot: seconds since it last looked
  soccer::Approach way_ = soccer::Approach::Behind;  // bot: how it goes for the ball till it looks again
  bool dribbling_ = false;                           // bot: carrying the ball to the goal it saw
  float aimOffset_ = 0;                              // bot: this look's aim beside the goal's middle
  float stallClock_ = 0, chargeFor_ = 0;
  eng::Vec2 stallFrom_{};
};

}  // namespace pg
