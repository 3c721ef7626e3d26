#include "Boxplayer.h"

#include "BoxGameController.h"

#include "framework/framework.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr float kCooldown = 0.15f;  // seconds between slaps
constexpr float kQuick = 1;         // a slap this soon after the last counts as quick
constexpr int kQuickLimit = 2;      // more quick slaps than this make the hand dizzy
constexpr float kDizzySeconds = 3;
// The swing: out, held on the button for a few physics steps, and back (seconds).
constexpr float kSlapOut = 0.05f, kSlapHold = 0.1f, kSlapBack = 0.18f;
constexpr const char* kSlapClip = "HandAnimation";
}  // namespace

void Boxplayer::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponent<Animator>();
  art_ = GetComponent<ArtRenderer>();
  if (!Source) Source = GetComponent<AudioSource>();
  rest_ = transform().position().xy();
}

void Boxplayer::Start() {
  RandomCount = Random::Range(1.0f, std::max(1.0f, AiWaitMax));
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

void Boxplayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

AutopilotHint Boxplayer::PlayerHint() const {
  const auto* m = MatchController::Current<BoxGameController>();
  if (!m || !IsMove || m->PressButton || m->IsBomb || Timer < kCooldown) return {};
  if (WaitTimer <= kQuick && PunchCount >= kQuickLimit) return {};
  return {m->BlockCount >= 3, 0, 0};
}

void Boxplayer::PressButton() {
  if (IsAIPlayer) return;
  Slap();
}

void Boxplayer::AiButton() {
  if (!IsAIPlayer || !IsMove || Timer < kCooldown) return;
  Slap();
  RandomCount = Random::Range(AiWaitMin, std::max(AiWaitMin, AiWaitMax));
  // Two quick slaps in: a careful bot lets the run cool down rather than go dizzy.
  sparesThird_ = PunchCount >= kQuickLimit && Random::Range(0.0f, 1.0f) < AiCalm;
}

void Boxplayer::Slap() {
  if (!IsMove || Timer < kCooldown) return;
  if (anim_) anim_->Restart(kSlapClip);
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? KickSound1 : KickSound2);
  if (WaitTimer <= kQuick && PunchCount <= kQuickLimit) {
    WaitTimer = 0;
    ++PunchCount;
  } else if (WaitTimer > kQuick && PunchCount <= kQuickLimit) {
    WaitTimer = 0;
    PunchCount = 0;
  }
  Timer = 0;
}

void Boxplayer::Update() {
  // The slap swings the hand (its trigger with it) onto the button and back.
  Vec2 target = rest_;
  if (anim_ && anim_->currentClip() == kSlapClip && anim_->clipTime() < kSlapBack) {
    float t = anim_->clipTime();
    float out = t < kSlapOut ? t / kSlapOut : t < kSlapHold ? 1 : 1 - (t - kSlapHold) / (kSlapBack - kSlapHold);
    Vec2 button = ButtonObject ? Transform1 ? Transform1->transform.position().xy() : ButtonObject->transform.position().xy()
                               : rest_;
    target = rest_ + (button - rest_) * (Reach * out);
  }
  if (rb_) rb_->MovePosition(target);
  else transform().SetPosition({target.x, target.y, transform().position().z});
  if (art_) art_->variant = dizzy_ ? 1 : 0;

  if (!IsMove) return;
  Timer += Time::deltaTime;
  WaitTimer += Time::deltaTime;
  if (PunchCount > kQuickLimit) {
    IsMove = false;
    dizzy_ = true;
    if (GameObject* d = Dizzy.get()) d->SetActive(true);
    if (AudioSource* s = Source.get()) s->PlayOneShot(HurtSound);
    Invoke("MoveOn", kDizzySeconds);
    return;
  }
  if (!IsAIPlayer) return;
  // A bot's wait runs only while the box can score: a slap on a frozen box is no try at all.
  auto* m = MatchController::Current<BoxGameController>();
  if (m && m->PressButton && m->IsStart) return;
  AiTimer += Time::deltaTime;
  if (AiTimer < RandomCount) return;
  // A glance at the box now and then spares a bot the bomb: it tries again a moment later.
  if (m && m->IsBomb && Random::Range(0.0f, 1.0f) < AiCare) {
    AiTimer = std::max(0.0f, RandomCount - 0.1f);
    return;
  }
  if (sparesThird_ && WaitTimer <= kQuick && PunchCount >= kQuickLimit) return;
  {
    AiButton();
    AiTimer = 0;
  }
}

void Boxplayer::MoveOn() {
  dizzy_ = false;
  PunchCount = 0;
  if (GameObject* d = Dizzy.get()) d->SetActive(false);
  // A hand still dizzy when the clock ran out stays still.
  if (auto* m = MatchController::Current(); m && m->IsGameOver) return;
  IsMove = true;
}

void Boxplayer::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Button")) return;
  if (auto* m = MatchController::Current<BoxGameController>(); m && !m->PressButton) {
    m->Claim(MyCount);
    if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? ButtonSound1 : ButtonSound2);
  }
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  if (GameObject* b = ButtonObject.get(); b && Transform2) b->transform.SetPosition(Transform2->transform.position());
  Invoke("ButtonTransform", 0.2f);
}

void Boxplayer::ButtonTransform() {
  if (GameObject* b = ButtonObject.get(); b && Transform1) b->transform.SetPosition(Transform1->transform.position());
}

void Boxplayer::Register(Module& m) {
  m.Type<Boxplayer>("Boxplayer")
      .Field("MyCount", &Boxplayer::MyCount)
      .Field("IsAIPlayer", &Boxplayer::IsAIPlayer)
      .Field("Dizzy", &Boxplayer::Dizzy)
      .Field("ButtonObject", &Boxplayer::ButtonObject)
      .Field("Transform1", &Boxplayer::Transform1)
      .Field("Transform2", &Boxplayer::Transform2)
      .Field("KickSound1", &Boxplayer::KickSound1)
      .Field("KickSound2", &Boxplayer::KickSound2)
      .Field("ButtonSound1", &Boxplayer::ButtonSound1)
      .Field("ButtonSound2", &Boxplayer::ButtonSound2)
      .Field("HurtSound", &Boxplayer::HurtSound)
      .Field("Source", &Boxplayer::Source)
      .Field("Reach", &Boxplayer::Reach)
      .Field("AiWaitMin", &Boxplayer::AiWaitMin)
      .Field("AiWaitMax", &Boxplayer::AiWaitMax)
      .Field("AiCare", &Boxplayer::AiCare)
      .Field("AiCalm", &Boxplayer::AiCalm)
      .Op("PressButton", &Boxplayer::PressButton)
      .Op("ButtonUp", &Boxplayer::ButtonUp)
      .Op("AiButton", &Boxplayer::AiButton)
      .Op("MoveOn", &Boxplayer::MoveOn)
      .Op("ButtonTransform", &Boxplayer::ButtonTransform);
}

}  // namespace pg
