/*
 * Runs one wrestler, steered by a button or by its own sensing. Each physics step either pushes
 * the body along its up axis or turns it, and IsRotation picks which; the button handlers and the
 * bot's ray cast both steer by writing that flag. Collisions turn speed into shoves and break
 * hazard blocks. Staying in the ring's trigger records its tag, centre and radius, which the bot's
 * edge check and the fall on leaving it rely on. A fall ends in a delayed splash that destroys the
 * wrestler.
 */
#include "SumoPlayer.h"

#include "SumoGameController.h"
#include "games/combat/water/Water2D.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr const char* kIdleClip = "PlayerStopAnimation";
constexpr const char* kMoveClip = "PlayerMoveAnimation";
constexpr float kShoveSpeed = 2;
// Downward push of a fall on the swell row nearest to it, and half of it on the next row, so the
// wave reads as spreading both ways from the splash.
constexpr float kFallPush = -0.35f;

// Ranks the swell rows by squared distance from the splash to their nearest column and pushes the
// closest two: the first gets -0.35, the second -0.175. Rows that return a negative column are
// skipped.
void MakeWaves(Vec3 at) {
  std::vector<std::pair<float, Water2D*>> rows;
  for (Water2D* w : World::Current()->FindObjectsOfType<Water2D>()) {
    int c = w->NearestColumn(at);
    if (c < 0) continue;
    Vec3 d = w->ColumnWorld(c) - at;
    rows.push_back({d.x * d.x + d.y * d.y, w});
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < rows.size() && i < 2; ++i)
    rows[i].second->ObjectEnteredWater(at, kFallPush / float(i + 1), 1.2f, true);
}
}  // namespace

void SumoPlayer::Awake() {
  // A mask still at kAll counts as unset and is narrowed to the Player layer.
  if (StalemateLayers.value == Layers::kAll) StalemateLayers.value = Layers::GetMask({"Player"});
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponent<Animator>();
  if (!Source) Source = GetComponent<AudioSource>();
}

void SumoPlayer::OnEnable() { transform().localScale = MyScale; }

void SumoPlayer::Start() {
  PlayClip(kIdleClip);
  curSpeed = Speed;
  RandomTimer = Random::Range(0.4f, 1.3f);
  InvokeRandomWait = Random::Range(0.5f, 1.2f);
  AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

// The hint offered in Start captures this, so it has to be withdrawn before the wrestler is gone.
void SumoPlayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

AutopilotHint SumoPlayer::PlayerHint() const {
  RaycastHit2D hit =
      Physics2D::Raycast(transform().position().xy(), transform().up().xy(), 1e6f, RayLayers.value, &gameObject());
  return {hit && hit.gameObject()->CompareTag("Player"), 0, 0};
}

void SumoPlayer::PlayClip(const char* clip) {
  if (anim_) anim_->Play(clip);
}

void SumoPlayer::FixedUpdate() {
  const char* clip;
  // Without IsSMove the wrestler keeps turning, even while IsRotation is false.
  if (!IsRotation && IsSMove) {
    StepTimer += Time::deltaTime;
    if (StepTimer >= 0.25f) {
      if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Step1 : Step2);
      StepTimer = 0;
    }
    if (rb_) rb_->AddForce(transform().up().xy() * Movespeed);
    clip = kMoveClip;
  } else {
    StepTimer = 0;
    transform().RotateZ(curSpeed * Time::deltaTime);
    clip = kIdleClip;
  }
  // Bots get their clip from BotSensor, which runs only while IsSMove is set.
  if (!IsAIPlayer)
    PlayClip(clip);
  else if (IsSMove)
    BotSensor();
}

// Charges once the ray meets a player and RandomWait has reached RandomTimer. After StalemateTime
// without a fresh charge, breaking_ switches the ray to StalemateLayers and drops both the wait
// and the edge checks until the next collision.
void SumoPlayer::BotSensor() {
  RandomWait += Time::deltaTime;
  sinceCharge_ += Time::deltaTime;
  if (sinceCharge_ >= StalemateTime) breaking_ = true;
  Vec2 origin = transform().position().xy();
  RaycastHit2D hit = Physics2D::Raycast(origin, transform().up().xy(), 1e6f,
                                        breaking_ ? StalemateLayers.value : RayLayers.value, &gameObject());
  if (!hit) {
    // Nothing ahead but water: a charge goes on, unless it would carry the bot off.
    if (!IsRotation && !breaking_ && WouldCoastOff()) IsRotation = true;
    return;
  }
  bool target = hit.gameObject()->CompareTag("Player") && (RandomWait >= RandomTimer || breaking_);
  // Beyond EdgeCareReach a charge is refused if momentum would carry the bot off; a closer target
  // is charged regardless.
  if (target && !breaking_ && hit.distance > EdgeCareReach && WouldCoastOff()) target = false;
  if (target) {
    // Only the change from turning to charging restarts the stalemate clock, so one long charge
    // still counts towards it.
    if (IsRotation) sinceCharge_ = 0;
    IsRotation = false;
    if (rb_) rb_->SetAngularVelocity(0);
    PlayClip(kMoveClip);
    // Wait zeroes RandomWait later, so the next target fails the timer test and the bot turns
    // again, unless breaking_ is set.
    Invoke("Wait", InvokeRandomWait);
  } else {
    IsRotation = true;
    PlayClip(kIdleClip);
  }
}

bool SumoPlayer::WouldCoastOff() const {
  if (arenaRadius_ <= 0 || !rb_) return false;
  // Without the push, drag alone stops the body after about speed / drag.
  Vec2 at = transform().position().xy();
  // Speed 3 with drag 1.5 coasts 2 units: from 2 out, heading straight outwards, the body stops at
  // 4, past a radius of 3.5. The floor of 0.1 keeps zero drag from dividing by zero.
  Vec2 stop = at + rb_->velocity() * (1.0f / std::max(0.1f, rb_->drag));
  float out = (stop - arenaCentre_).Length();
  // The second test lets a body already past the rim move back inwards.
  return out > arenaRadius_ && out > (at - arenaCentre_).Length();
}

void SumoPlayer::PressButton() {
  if (IsAIPlayer || !IsSMove) return;
  IsRotation = false;
  if (rb_) {
    // Old momentum is dropped, so the drive starts from rest in the direction now faced.
    rb_->SetAngularVelocity(0);
    rb_->SetVelocity({0, 0});
  }
}

// Velocity is left alone, so the body coasts on while it turns.
void SumoPlayer::ButtonUp() { IsRotation = true; }

void SumoPlayer::Wait() { RandomWait = 0; }

void SumoPlayer::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  breaking_ = false;
  if (other->CompareTag("Player")) {
    if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Ball1 : Ball2);
    auto* otherRb = c.rigidbody;
    if (!rb_ || !otherRb || c.contacts.empty()) return;
    float mine = rb_->velocity().Length();
    float theirs = otherRb->velocity().Length();
    // Only the faster wrestler shoves, and only when it really moves.
    if (mine > kShoveSpeed && mine > theirs) {
      // Points from this body's centre to the first contact, so a glancing hit shoves at an angle.
      Vec2 dir = (c.contacts.front().point - transform().position().xy()).Normalized();
      otherRb->AddForce(dir * force);
    }
  } else if (other->CompareTag("Hazard")) {
    if (AudioSource* s = IceSource.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Ball1 : Ball2);
    if (rb_ && !c.contacts.empty()) {
      Vec2 dir = (c.contacts.front().point - transform().position().xy()).Normalized();
      rb_->AddForce(-dir * IceForce);
      rb_->SetAngularVelocity(0);
    }
    World::Current()->Destroy(other);
  }
}

void SumoPlayer::OnTriggerStay2D(Collider2D& other) {
  // OnTriggerExit2D starts a fall only for a trigger with this tag.
  other.gameObject().tag = "Ground";
  if (auto* circle = dynamic_cast<CircleCollider2D*>(&other)) {
    arenaCentre_ = other.transform().position().xy() + circle->offset;
    // World radius: a collider radius of 0.5 at scale 8 gives 4.
    arenaRadius_ = circle->radius * std::abs(other.transform().lossyScale().x);
  }
}

void SumoPlayer::OnTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Ground") || falling_) return;
  falling_ = true;
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  transform().localScale = NewScale;
  // The delay leaves the wrestler at NewScale for a moment before it is destroyed.
  Invoke("CreateWaterSplash", 0.15f);
  if (PlayerPrefs::GetInt(keys::IsCups) == 1)
    if (auto* c = MatchController::Current<SumoGameController>()) c->AddName(gameObject().name);
}

void SumoPlayer::CreateWaterSplash() {
  World::Current()->Instantiate(WaterSplash, transform().position(), transform().rotation());
  MakeWaves(transform().position());
  World::Current()->Destroy(&gameObject());
}

// "Wait" and "CreateWaterSplash" are also the strings passed to Invoke, so a rename has to cover
// both places.
void SumoPlayer::Register(Module& m) {
  m.Type<SumoPlayer>("SumoPlayer")
      .Field("MyScale", &SumoPlayer::MyScale)
      .Field("NewScale", &SumoPlayer::NewScale)
      .Field("WaterSplash", &SumoPlayer::WaterSplash)
      .Field("force", &SumoPlayer::force)
      .Field("IceForce", &SumoPlayer::IceForce)
      .Field("Movespeed", &SumoPlayer::Movespeed)
      .Field("Speed", &SumoPlayer::Speed)
      .Field("Source", &SumoPlayer::Source)
      .Field("IceSource", &SumoPlayer::IceSource)
      .Field("Ball1", &SumoPlayer::Ball1)
      .Field("Ball2", &SumoPlayer::Ball2)
      .Field("Step1", &SumoPlayer::Step1)
      .Field("Step2", &SumoPlayer::Step2)
      .Field("RayLayers", &SumoPlayer::RayLayers)
      .Field("StalemateTime", &SumoPlayer::StalemateTime)
      .Field("StalemateLayers", &SumoPlayer::StalemateLayers)
      .Field("EdgeCareReach", &SumoPlayer::EdgeCareReach)
      .Op("PressButton", &SumoPlayer::PressButton)
      .Op("ButtonUp", &SumoPlayer::ButtonUp)
      .Op("Wait", &SumoPlayer::Wait)
      .Op("CreateWaterSplash", &SumoPlayer::CreateWaterSplash);
}

}  // namespace pg
