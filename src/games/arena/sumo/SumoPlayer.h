#pragma once
// A wrestler: spins while idle, drives forward along its facing while its seat's button is held
// (bots charge when another wrestler is in front), shoves slower wrestlers, bounces off ice blocks
// and falls into the water when it leaves the arena.

#include "engine/engine.h"
#include "games/track/sensors/LayerMask.h"

namespace pg {

class SumoGameController;

class SumoPlayer : public eng::Behaviour {
 public:
  eng::Vec3 MyScale{1, 1, 1};
  eng::Vec3 NewScale{0.7f, 0.7f, 0.7f};
  eng::Prefab WaterSplash;
  float force = 5;
  float IceForce = 20;
  float Movespeed = 10;
  float Speed = 5;
  float curSpeed = 5;
  bool IsSMove = false;
  bool IsAIPlayer = false;
  bool IsRotation = true;
  float RandomWait = 0;
  float RandomTimer = 0;
  float InvokeRandomWait = 0;
  float StepTimer = 0;
  // What the bot's ray sees: wrestlers and ice, not the arena's own trigger circle (queries hit
  // triggers, and a bot between the circle's edge and the drawn rim would be blind).
  LayerMask RayLayers = LayerMask::AllExcept({"Ground", "Water", "Effect", "Ignore Raycast"});
  // Bot: after this many seconds without a charge it looks through the ice for a wrestler and
  // charges until it hits something, whatever its counter says, so two bots kept apart by a block
  // never spin for ever.
  float StalemateTime = 5;
  LayerMask StalemateLayers;  // what the ray sees then (default: wrestlers only)
  // Bot: a charge gives up when the wrestler would coast past the arena's edge, unless another
  // wrestler is nearer ahead than this (world units) and takes the blow.
  float EdgeCareReach = 1.2f;
  eng::Ref<eng::AudioSource> Source, IceSource;
  eng::ClipRef Ball1, Ball2, Step1, Step2;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

  // Operations.
  void PressButton();
  void ButtonUp();
  void Wait();
  void CreateWaterSplash();

  static void Register(eng::Module& m);
  // What a casual player of this wrestler would do: hold the button while another one is ahead.
  eng::AutopilotHint PlayerHint() const;

  // True between leaving the arena and the splash.
  bool falling() const { return falling_; }

 private:
  void BotSensor();
  void PlayClip(const char* clip);
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  bool falling_ = false;
  float sinceCharge_ = 0;  // bot: seconds since its last charge began
  bool breaking_ = false;  // bot: a stalemate charge, on until it hits something
  // The arena circle it stands in (its trigger), for the bot's care at the edge.
  eng::Vec2 arenaCentre_{};
  float arenaRadius_ = 0;
  bool WouldCoastOff() const;
};

}  // namespace pg
