#pragma once
// A hand beside the shared button: a slap (the seat's button, or a bot's blind timing) swings it
// onto the button, and the first hand there while the box is unlocked scores the box's face.
// Three slaps in quick succession make the hand dizzy for three seconds.

#include "engine/engine.h"

namespace pg {

class Boxplayer : public eng::Behaviour {
 public:
  // Scene fields.
  int MyCount = 0;  // the seat
  bool IsAIPlayer = false;
  eng::Ref<eng::GameObject> Dizzy;
  eng::Ref<eng::GameObject> ButtonObject, Transform1, Transform2;  // the button and its up and down places
  eng::ClipRef KickSound1, KickSound2, ButtonSound1, ButtonSound2, HurtSound;
  eng::Ref<eng::AudioSource> Source;  // default: on the hand
  float Reach = 0.9f;      // share of the way to the button the slap covers
  float AiWaitMin = 0.3f;  // a bot waits at least this many seconds between attempts
  float AiWaitMax = 3.7f;  // and at most this many
  float AiCare = 0;        // the chance that a bot holds back from the bomb when its time comes
  float AiCalm = 0;        // the chance that a bot spares itself a third quick slap

  // State.
  bool IsMove = true;
  float Timer = 0;       // seconds since the last slap
  float WaitTimer = 0;   // seconds since the last counted slap
  int PunchCount = 0;    // quick slaps in a row
  float AiTimer = 0;     // a bot's seconds since its last attempt
  float RandomCount = 0;  // a bot's current wait

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Operations.
  void PressButton();
  void ButtonUp() {}
  void AiButton();
  void MoveOn();
  void ButtonTransform();

  // True while the hand is dizzy.
  bool dizzy() const { return dizzy_; }
  // What a casual person would do: slap on a big coin, never on the bomb, and not a third time
  // in a row.
  eng::AutopilotHint PlayerHint() const;

  static void Register(eng::Module& m);

 private:
  void Slap();
  eng::Rigidbody2D* rb_ = nullptr;
  eng::Animator* anim_ = nullptr;
  eng::ArtRenderer* art_ = nullptr;
  eng::Vec2 rest_;
  bool dizzy_ = false;
  bool sparesThird_ = false;  // a bot waits out its quick run before the next slap
};

}  // namespace pg
