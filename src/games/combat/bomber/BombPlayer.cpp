/*
 * Drives a figure from the stick or from its sensor, and removes it when a blast touches it. A
 * person's figure is moved in FixedUpdate but turned, animated and given footsteps in Update; a
 * bot does all of that in BotStep, on the fixed step. Neither walks until IsSMove is set.
 * LastRotation carries the facing from walking into standing, where it is written back over and
 * over. Die leaves a body, reports the name to the match and then destroys the figure.
 */
#include "BombPlayer.h"

#include "BombGameController.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr const char* kIdleClip = "PlayerStopAnimation";
constexpr const char* kMoveClip = "PlayerMoveAnimation";
constexpr float kStepEvery = 0.25f;  // seconds between footsteps
constexpr float kTurnRate = 10;      // share of the turn per second
constexpr float kWalkFrom = 0.3f;    // a bot walks while its spot is farther than this
constexpr float kArrived = 0.29f;    // and has arrived this close
constexpr float kActivateAfter = 0.6f;
constexpr float kEaseIn = 0.7f;  // a person slows down this close to the tile they head for
}  // namespace

void BombPlayer::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = gameObject().GetComponentInChildren<Animator>();
  art_ = gameObject().GetComponentInChildren<ArtRenderer>();
  if (!Source) Source = GetComponent<AudioSource>();
  if (!Sence) Sence = gameObject().GetComponentInChildren<ObjectSens>();
  LastRotation = transform().rotation();
}

void BombPlayer::Start() {
  PlayClip(kIdleClip);
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

// The offered hint captures this figure's raw pointer, so it has to be withdrawn before the figure
// is gone.
void BombPlayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void BombPlayer::PlayClip(const char* clip) {
  if (anim_) anim_->Play(clip);
}

Vec2 BombPlayer::Stick() const { return JoystickAxes(HorizontalAxys, VertivcalAxys); }

void BombPlayer::Footsteps() {
  StepTimer += Time::deltaTime;
  if (StepTimer < kStepEvery) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(1, 3) == 1 ? Step1 : Step2);
  StepTimer = 0;
}

void BombPlayer::FixedUpdate() {
  if (!IsSMove) return;
  if (IsAIPlayer) {
    BotStep();
    return;
  }
  Vec2 move = Stick() * (MoveSpeed * Time::deltaTime);
  if (move.x != 0 || move.y != 0) {
    Vec2 at = (rb_ ? rb_->position() : transform().position().xy()) + move;
    if (rb_)
      rb_->MovePosition(at);
    else
      transform().SetPosition({at, transform().position().z});
  }
  LastRotation = transform().rotation();
}

void BombPlayer::Stand() {
  // Starting from zero, the first footstep sounds a full 0.25 s after walking resumes.
  StepTimer = 0;
  PlayClip(kIdleClip);
  IsRotation = true;
  transform().SetRotation(LastRotation);
}

void BombPlayer::BotStep() {
  if (ObjectSens* s = Sence.get()) Puck = s->Puck;
  GameObject* target = Puck.get();
  if (!target) {
    CanMove = false;
    // IsRotation is true while the bot stands, so losing the target resets the clip and timer
    // once, while the facing below is held on every step.
    if (!IsRotation) Stand();
    transform().SetRotation(LastRotation);
    return;
  }
  // Every step without leave asks again: each request lets it walk when it comes, even one that
  // comes after a later stop.
  if (!CanMove) Invoke("MoveActivator", kActivateAfter);
  targetPosition = target->transform.position();
  Vec2 at = rb_ ? rb_->position() : transform().position().xy();
  Vec2 to = targetPosition.xy() - at;
  float d = to.Length();
  if (d > kWalkFrom) {
    // Far from its spot but without leave, the bot is not pushed until MoveActivator runs, 0.6 s
    // after a request.
    if (!CanMove) return;
    // Measured from the right axis, which is a bot's front: a spot straight above gives 90
    // degrees.
    float heading = std::atan2(to.y, to.x) * kRad2Deg;
    if (rb_) {
      rb_->MoveRotation(heading);
      rb_->AddForce(transform().right().xy() * speed);
    } else {
      transform().SetRotation(Quat::AboutZ(heading));
    }
    IsRotation = false;
    Footsteps();
    PlayClip(kMoveClip);
    LastRotation = transform().rotation();
  } else {
    Stand();
    // Between 0.29 and 0.3 the bot stands but keeps its leave, so a small nudge outwards does not
    // cost it a new wait.
    if (d <= kArrived) CanMove = false;
  }
}

void BombPlayer::Update() {
  if (IsAIPlayer) return;
  Vec2 stick = Stick();
  if ((stick.x == 0 && stick.y == 0) || !IsSMove) {
    transform().SetRotation(LastRotation);
    StepTimer = 0;
    PlayClip(kIdleClip);
    return;
  }
  Footsteps();
  PlayClip(kMoveClip);
  // Measured from the up axis, a person's front: stick up gives 0, right gives -90 and left gives
  // 90.
  RotationAngle = std::atan2(-stick.x, stick.y) * kRad2Deg;
  // At 60 frames a second the share is 10/60, so about a sixth of the turn is made per frame and
  // the facing eases round.
  Quat turned = TurnTowards(transform().rotation(), RotationAngle, kTurnRate * Time::deltaTime);
  if (rb_)
    rb_->MoveRotation(turned.ZDegrees());
  else
    transform().SetRotation(turned);
}

AutopilotHint BombPlayer::PlayerHint() const {
  if (!IsSMove) return {};
  Vec2 at = transform().position().xy();
  // The safe spots on the floor, as a person sees the gaps between the bombs.
  GameObject* best = nullptr;
  float bestD = 1e9f;
  for (GameObject* spot : World::Current()->FindGameObjectsWithTag("Safe")) {
    // Spots already marked for destruction can still turn up in the search, and would send the
    // player to a group that is leaving.
    if (spot->destroyRequested()) continue;
    float d = (spot->transform.position().xy() - at).SqrLength();
    if (d < bestD) {
      bestD = d;
      best = spot;
    }
  }
  // bestD is a squared distance, hence the squared threshold: 0.29 becomes 0.0841.
  if (!best || bestD < kArrived * kArrived) return {};
  // Full stick while far, easing off on the way in so as not to run past the tile.
  Vec2 to = best->transform.position().xy() - at;
  // At 0.35 units from the spot the stick is at half, 0.35 / 0.7; from 0.7 outwards it is full.
  Vec2 dir = to.Normalized() * std::min(1.0f, to.Length() / kEaseIn);
  return {false, dir.x, dir.y};
}

void BombPlayer::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Box")) Die();
}

void BombPlayer::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  // The contact list must not be empty because its first point is read below. A HazardKnock of 0,
  // the default, turns off both the push and its sound.
  if (!other || !other->CompareTag("Hazard") || !rb_ || c.contacts.empty() || HazardKnock <= 0) return;
  Vec2 away = (transform().position().xy() - c.contacts.front().point).Normalized();
  rb_->AddForce(away * HazardKnock, ForceMode2D::Impulse);
  if (AudioSource* s = Source.get()) s->PlayOneShot(KnockSound);
}

void BombPlayer::Die() {
  // Two blasts in one step kill once.
  if (dead_) return;
  dead_ = true;
  World& w = *World::Current();
  // The body takes the figure's tint only if its own has zero alpha, so a prefab with a visible
  // tint keeps it.
  if (GameObject* body = w.Instantiate(DiePrefab, transform().position(), transform().rotation()))
    if (auto* look = body->GetComponentInChildren<ArtRenderer>(); look && art_ && look->tint.a == 0)
      look->tint = art_->tint;
  if (auto* match = MatchController::Current<BombGameController>()) match->AddName(gameObject().name);
  // The figure lasts until the end of the frame, so further triggers can still arrive; dead_ keeps
  // them from adding a second body or reporting the name again.
  w.Destroy(&gameObject());
}

void BombPlayer::Register(Module& m) {
  // The operation name MoveActivator has to match the string BotStep passes to Invoke, or bots
  // would never get leave to walk.
  m.Type<BombPlayer>("BombPlayer")
      .Field("IsAIPlayer", &BombPlayer::IsAIPlayer)
      .Field("MoveSpeed", &BombPlayer::MoveSpeed)
      .Field("speed", &BombPlayer::speed)
      .Field("HorizontalAxys", &BombPlayer::HorizontalAxys)
      .Field("VertivcalAxys", &BombPlayer::VertivcalAxys)
      .Field("Sence", &BombPlayer::Sence)
      .Field("Step1", &BombPlayer::Step1)
      .Field("Step2", &BombPlayer::Step2)
      .Field("DiePrefab", &BombPlayer::DiePrefab)
      .Field("Source", &BombPlayer::Source)
      .Field("HazardKnock", &BombPlayer::HazardKnock)
      .Field("KnockSound", &BombPlayer::KnockSound)
      .Op("MoveActivator", &BombPlayer::MoveActivator)
      .Op("OffRotation", &BombPlayer::OffRotation)
      .Op("OnRotation", &BombPlayer::OnRotation);
}

}  // namespace pg
