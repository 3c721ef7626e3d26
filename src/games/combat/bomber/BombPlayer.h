#pragma once
// A figure of the bomber: a person walks it with the seat's joystick, a bot walks to the nearest
// spot its sensor reports (the safe spots of the bomb group on the floor) and stands there. An
// explosion ("Box") kills it: it leaves its dead look and reports itself out.
//
// A person's figure faces along its up axis; a bot's along its right axis (its look is turned).

#include "games/track/sensors/sensors.h"

#include "engine/engine.h"

#include <string>

namespace pg {

class BombPlayer : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;
  float MoveSpeed = 3;  // person: units/s at a full stick
  float speed = 5;      // bot: pushing force along its facing, newtons
  std::string HorizontalAxys, VertivcalAxys;  // the seat's joystick axes, e.g. "HorizontalRed"
  eng::Ref<ObjectSens> Sence;   // bot: finds the nearest safe spot (default: on the figure or a child)
  eng::ClipRef Step1, Step2;
  eng::Prefab DiePrefab;        // the dead look, tinted like the figure
  eng::Ref<eng::AudioSource> Source;  // default: on the figure
  float HazardKnock = 0;        // impulse a moving hazard gives on contact, N·s
  eng::ClipRef KnockSound;

  // State.
  bool IsSMove = false;   // released (the controller sets it)
  eng::Ref<eng::GameObject> Puck;  // bot: the spot it walks to
  eng::Vec3 targetPosition;
  bool CanMove = false;     // bot: allowed to walk
  bool IsRotation = false;  // bot: standing
  eng::Quat LastRotation;   // held while standing
  float RotationAngle = 0;  // last walking angle, degrees
  float StepTimer = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;

  // Operations.
  void MoveActivator() { CanMove = true; }
  void OffRotation() { IsRotation = false; }
  void OnRotation() { IsRotation = true; }

  // True once an explosion got it (it goes at the end of the frame).
  bool dead() const { return dead_; }
  // What a casual person would do with the stick now: walk to the nearest safe spot while standing
  // where a bomb will go off.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);

 private:
  eng::Vec2 Stick() const;
  void BotStep();
  void Stand();
  void Footsteps();
  void PlayClip(const char* clip);
  void Die();
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  eng::ArtRenderer* art_ = nullptr;
  bool dead_ = false;
};

}  // namespace pg
