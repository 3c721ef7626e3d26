#pragma once
// A runner of the run match: once released it runs right at a fixed pace; its one action flips its
// gravity between floor and ceiling (the picture turns over). Pads give a short dash, deadly pieces
// remove it, the finish line ends its race. Bots decide their flips from rays cast ahead.

#include "engine/engine.h"
#include "games/track/sensors/LayerMask.h"

namespace pg {

class RunGameController;

class PlayerScript : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsAIPlayer = false;         // set by the controller's seat set-up
  bool IsSMove = false;            // released: the runner moves
  float Movespeed = 4.5f;          // units per second
  eng::Ref<eng::GameObject> MySR;  // the picture object (default: this one)
  eng::Prefab SpeedPrefab, DustPrefab, DeathPrefab, FinishStarsPrefab;
  eng::ClipRef Jump1, Jump2, Powerup;         // flip to the ceiling, back to the floor, pad
  eng::Ref<eng::AudioSource> Source;          // the runner's own (default: on its object)
  float SensorLenght = 1.5f;                  // bot: length of the lower slanted ray
  eng::Vec3 frontSensorPos{0.4f, -0.37f, 0};  // bot: probe offsets, x ahead, y along up
  float FrontSideSensorPosition = 0.2f;       // bot: the slanted rays' offset from the probe point
  LayerMask layerMask;                        // what the bot's forward and slanted rays see (default: all but "Tank")
  LayerMask groundMask;                       // what its rays down and up see (default: all but "Ignore Raycast")

  // State.
  int NumCount = 0;  // 0 = normal gravity, 1 = flipped
  bool IsGrounded = false;
  float GroundTimer = 0;                   // seconds since the last contact ended
  bool GoTimer = false;                    // GroundTimer runs
  int IsSpeedUp = 0;                       // 1 while a dash runs
  float MyGravety = 2;                     // gravity factor saved over a dash
  float timer = 0;                         // seconds since the last afterimage
  eng::Color MyColor;                      // the picture's colour at 0.15 opacity
  bool IsJump = false;                     // bot: flips locked for a moment
  bool IsGound = false, IsGound2 = false;  // bot: a surface below, above the probe point

  PlayerScript();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnCollisionStay2D(const eng::Collision2D& c) override;
  void OnCollisionExit2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Operations.
  void PlayerButton();  // the seat's button: a person's flip
  void AiPlayerJump();  // a bot's flip request
  void JumpOff();       // ends a bot's lock
  void SpeedDown();     // ends a dash

  // One physics step of the bot's rays (runs by itself while a released bot).
  void BotSense();
  // What a casual player of this runner would do now: press while a flip would help.
  eng::AutopilotHint PlayerHint() const;
  // True once the runner died or finished (it is being removed).
  bool Out() const { return out_; }

  static void Register(eng::Module& m);

 private:
  void DoFlip();
  void FlipRequest();
  void Lock(float seconds);
  void Die(eng::GameObject& by, bool vibrate);
  eng::Transform& Picture();
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  eng::ArtRenderer* art_ = nullptr;
  bool out_ = false;
};

}  // namespace pg
