#pragma once
// A seat's slingshot cannon on the shore. A person aims it with the seat's joystick: pulling turns
// the cannon and draws the ropes back the way of the pull, letting go fires the ball the other way;
// it reloads 2 s after a shot. A bot picks the nearest ship of another colour it can reach, leads
// it, draws, and lets go once its aim has settled (with a little spread of its own).
// The barrel is the cannon's local up axis.

#include "engine/engine.h"
#include "games/track/sensors/sensors.h"

#include <array>
#include <optional>
#include <string>

namespace pg {

struct Shot;

class SeaBattlePlayer : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;
  bool IsSMove = false;  // released by the controller
  eng::Prefab CannonBall;
  eng::Ref<eng::GameObject> Balltransform;  // the muzzle: where and which way balls leave
  std::string BolletName;                   // every ball's name: the ship name of the seat's colour
  eng::Ref<eng::GameObject> FakeBall;       // the ball shown in the pouch while loaded
  eng::Ref<eng::GameObject> Pouch;          // carries the ball and the rope ends back as it is drawn
  eng::Ref<eng::LineRenderer> LeftLine, RightLine;
  std::array<eng::Ref<eng::GameObject>, 4> LineTransforms;  // rope ends: 0, 2 left; 1, 3 right
  std::string HorizontalAxys, VertivcalAxys;                // the seat's joystick axes
  eng::ClipRef RopeSound, ShootSound1, ShootSound2, ReloadSound;
  eng::Ref<ObjectSens> CheckTarget;  // bot: the ships in reach, nearest first
  float SensorLenght = 1.5f;
  // What the aim is worked out with; they match the ball template's launch and fall.
  float ShotSpeed = 12;       // world units per second as the ball leaves
  float ShotGravity = 9.81f;  // its fall, world units per second squared
  float PullLength = 0.5f;    // how far the pouch goes back at a full pull, local units
  // A cannon's water: ships on its own side, between these distances from the middle (nearer
  // is behind the harbour, further behind the shore).
  float TargetMaxX = 7.2f;
  float TargetMinX = 0;
  float AimError = 3.5f;      // bot: the most its aim is off, degrees
  float LeadError = 0.35f;    // bot: the most it misjudges a ship's speed, as a share of it
  float DrawHold = 0.45f;     // bot: seconds it holds the drawn ropes before letting go
  float BotTurnRate = 4.1f;   // bot: share of the way turned per second

  // State.
  eng::Quat LastRotation;
  float RotationAngle = 0;  // last aiming angle, degrees
  bool IsReady = true;      // loaded
  bool isShoot = true;      // a ball has left, until the next draw
  bool isFire = false;      // the ropes are drawn
  float ReloadTimer = 0;
  eng::Ref<eng::GameObject> Puck;  // bot: current target
  int Shots = 0;                   // balls fired this match
  float Pull = 0;                  // how far the ropes are drawn now, 0..1

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  // Marks the cannon as a bot's (not loaded at first) or a person's (loaded).
  void SetAIPlayer(bool bot);
  // Lets a loaded, drawn cannon go: a ball named BolletName leaves the muzzle.
  void Fire();
  // The joystick this frame (zero without an engine or axis names).
  eng::Vec2 Stick() const;
  // The muzzle's world position and the world angle (degrees) a ball leaves it at.
  eng::Vec2 MuzzlePoint() const;
  float MuzzleAngle() const;
  // The ship this cannon should shoot at now and the shot that meets it; none when no ship of
  // another colour is in reach.
  // `lead` scales the ships' speed the shot allows for (1: exactly).
  std::optional<Shot> BestShot(eng::GameObject** target = nullptr, float lead = 1) const;
  // What a casual person would do with the stick now: pull away from the best target, and let go
  // once the ropes have been drawn a moment.
  eng::AutopilotHint CannonHint() const;

  static void Register(eng::Module& m);

 private:
  void Reload();
  void Draw(const char* clip);
  void BotAim();
  void PlaceRopes();
  void PlayClip(const char* clip);
  // Whether a ship at world x is in this cannon's water.
  bool InOwnWater(float x) const;
  // The cannon's turn (degrees) that points the muzzle at `angle`.
  float TurnFor(float angle) const;
  eng::Animator* anim_ = nullptr;
  eng::AudioSource* source_ = nullptr;
  float drawnFor_ = 0;   // seconds since the ropes were drawn
  float aimOffset_ = 0;  // bot: this shot's error, degrees
  float leadScale_ = 1;  // bot: how it judges the target's speed this shot
  eng::Vec3 pouchRest_{};
};

}  // namespace pg
