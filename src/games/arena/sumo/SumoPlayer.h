#pragma once
// A wrestler: spins while idle, drives forward along its facing while its seat's button is held
// (bots charge when another wrestler is in front), shoves slower wrestlers, bounces off ice blocks
// and falls into the water when it leaves the arena.

#include "engine/engine.h"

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
};

}  // namespace pg
