#pragma once
// A bot tank: the tank's mechanics with a virtual button pressed by timers and three ray sensors
// (either side and ahead). Turning, it presses after a random wait; pressing fires and drives for
// a random time; an enemy seen at one side makes it stand and turn until the enemy is ahead, then
// it fires. On top of that it goes somewhere: a bonus box near by, the enemy flag and home with
// it, the carrier of its own flag, or (in hunting spells) the nearest enemy, along the arena's
// routes, and it takes aim at enemies in its line of fire.

#include "TankBase.h"
#include "TankPilot.h"

#include "games/track/sensors/sensors.h"

namespace pg {

class TankAI : public TankBase {
 public:
  // Scene fields.
  bool IsNiidUI = true;              // the bot runs the shot indicators and the refill
  std::string PlayerTag = "Player";  // tag of enemy tanks (flag maps: MyTag)
  std::string MyTag;                 // flag maps: the enemy team's tag
  float SensorLenght = 0.5f;         // scale of the ray directions (the rays are unlimited)
  eng::Vec2 frontSensorPos{0, 0};    // sensor origin offset along the right and up axes
  float checkRadius = 6;             // bonus boxes this near are worth going for, units
  LayerMask CheckLayers;             // declared for the scenes; the sensors use layerMask
  float FrontSideSensorPosition = 0.2f;
  float Aggression = 0.45f;  // share of its time the bot spends hunting, 0..1
  float AimError = 14;       // degrees its aim may be off by, at most

  // State.
  bool CanMove = true;   // a new press is allowed
  float WaitTime = 0;    // seconds of turning left before the next press
  float AImoveTime = 0;  // seconds of driving left
  bool IsButtonUp = false;
  bool IsStand = false;  // an enemy was seen at one side
  float StandWaitTimer = 4;
  LayerMask layerMask;  // what the rays see

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Operations: the bot's press and release.
  void PlayerButton();
  void ButtonUp();

  // What the bot is after (read by tests and the debug view).
  const TankSight& sight() const { return sight_; }
  bool hunting() const { return hunting_; }

  static void Register(eng::Module& m);

 private:
  void Sensors();
  // Goal steering, for a physics step; false when it leaves the step to the timers.
  bool Steer(const eng::RaycastHit2D& ahead);
  void Press(float driveSeconds);
  void Rethink();
  TankSight sight_;
  float thinkTimer_ = 0;
  float moodTimer_ = 0;
  bool hunting_ = false;
  bool attacker_ = true;
  float aimOffset_ = 0;
  float aimFor_ = 0;    // seconds an enemy has been in the line of fire
  float reaction_ = 0;  // seconds before the bot takes aim at it
  float tapCooldown_ = 0;
  float releasedFor_ = 0;  // seconds since the release
  eng::Vec2 stuckFrom_{};
  float stuckTimer_ = 0;
};

}  // namespace pg
