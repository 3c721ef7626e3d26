/*
 * Drives a ghost that hunts stickmen, steered by a person's stick or by a bot that chases what its
 * sensor reports. Awake starts it at zero size with random speeds, and Update grows it and turns a
 * person's ghost. FixedUpdate moves it, then records the speed and rotation that later steps rely
 * on. Touching an object tagged Player leads to Catch, which leaves a dead figure, may create a
 * new ghost for the caught seat, and removes the stickman.
 */
#include "GhostAiPlayer.h"

#include "GhostGameController.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kTurnRate = 10;     // person: share of the turn per second
constexpr float kChaseTurn = 7;     // bot: share of the turn per second
constexpr float kTopPushSpeed = 3;  // bot: pushes only while slower than this, units/s
constexpr float kGrownWithin = 1e-3f;

// A stickman whose removal has been requested can still be met or found, so Catch and PlayerHint
// both check this.
bool Caught(const GameObject& o) { return o.destroyRequested(); }
}  // namespace

void GhostAiPlayer::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  if (!Source) Source = GetComponent<AudioSource>();
  if (!CheckTarget) CheckTarget = GetComponent<ObjectSens>();
  // Gives Update a real facing to restore if it runs before the first physics step.
  LastRotation = transform().rotation();
  // It swells from nothing, laughing, each one a little different.
  transform().localScale = {0, 0, 0};
  if (AudioSource* s = Source.get()) s->PlayOneShot(GhostLaugh);
  // AiSpeed scales the bot's pushing force, while Speed is a person's movement in units per
  // second.
  AiSpeed = Random::Range(1.8f, 2.5f);
  Speed = Random::Range(1.8f, 2.5f);
  if (rb_) rb_->drag = Random::Range(0.7f, 1.0f);
}

void GhostAiPlayer::Start() {
  if (!IsAIPlayer && Seat >= 0) AutopilotHints::Offer(Seat, this, [this] { return PlayerHint(); });
}

void GhostAiPlayer::OnDestroy() {
  if (Seat >= 0) AutopilotHints::Clear(Seat, this);
}

void GhostAiPlayer::Update() {
  Vec3& s = transform().localScale;
  if (s.x != NormalScale.x || s.y != NormalScale.y || s.z != NormalScale.z) {
    // Closes a share of the remaining gap, so growth is quick at first and then slows: a 0.02 s
    // frame covers 2% of it. The cap prevents overshoot on a long frame, and the snap below ends
    // the approach.
    s = s + (NormalScale - s) * std::min(1.0f, Time::deltaTime);
    if ((NormalScale - s).Length() < kGrownWithin) s = NormalScale;
  }
  if (IsAIPlayer) return;
  Vec2 stick = JoystickAxes(HorizontalAxys, VertivcalAxys);
  if ((stick.x == 0 && stick.y == 0) || !IsSMove) {
    // With no stick input, undoes any turn picked up since the last physics step, such as from a
    // bump.
    transform().SetRotation(LastRotation);
    return;
  }
  // Zero degrees faces up here: stick up gives 0 and stick right gives -90. The bot's bearing
  // below takes zero as facing right, so the two angles can't be swapped.
  RotationAngle = std::atan2(-stick.x, stick.y) * kRad2Deg;
  Quat turned = TurnTowards(transform().rotation(), RotationAngle, kTurnRate * Time::deltaTime);
  if (rb_)
    rb_->MoveRotation(turned.ZDegrees());
  else
    transform().SetRotation(turned);
}

void GhostAiPlayer::FixedUpdate() {
  if (IsSMove) {
    if (!IsAIPlayer) {
      Vec2 move = JoystickAxes(HorizontalAxys, VertivcalAxys) * (Speed * Time::deltaTime);
      if (move.x != 0 || move.y != 0) {
        Vec2 at = (rb_ ? rb_->position() : transform().position().xy()) + move;
        if (rb_)
          rb_->MovePosition(at);
        else
          transform().SetPosition({at, transform().position().z});
      }
    } else {
      // Takes the sensor's current target afresh each step; with none, the bot neither turns nor
      // pushes and just drifts.
      if (ObjectSens* s = CheckTarget.get()) Puck = s->Puck;
      if (GameObject* target = Puck.get()) {
        targetPosition = target->transform.position();
        Vec2 to = targetPosition.xy() - transform().position().xy();
        float bearing = std::atan2(to.y, to.x) * kRad2Deg;
        Quat turned = TurnTowards(transform().rotation(), bearing, kChaseTurn * Time::deltaTime);
        if (rb_) {
          rb_->MoveRotation(turned.ZDegrees());
          // Pushes along its own facing, not straight at the target, so it swings wide on turns.
          // MoveSpeed is from the end of the previous step; above 3 the push stops and drag slows
          // the ghost.
          if (MoveSpeed <= kTopPushSpeed) rb_->AddForce(turned.Rotate(Vec3{1, 0, 0}).xy() * AiSpeed);
        } else {
          transform().SetRotation(turned);
        }
      }
    }
  }
  MoveSpeed = rb_ ? rb_->velocity().Length() : 0;
  LastRotation = transform().rotation();
}

void GhostAiPlayer::OnCollisionEnter2D(const Collision2D& c) {
  if (c.gameObject && c.gameObject->CompareTag("Player")) Catch(*c.gameObject);
}

// Turns a caught stickman into a dead figure and, where the seat rules allow, a ghost in the same
// place. It also works without a current match, but does nothing once a match is over.
void GhostAiPlayer::Catch(GameObject& stickman) {
  // Two ghosts, or repeated contacts, can reach the same stickman before it is gone; this keeps it
  // from being caught twice.
  if (Caught(stickman)) return;
  auto* match = MatchController::Current<GhostGameController>();
  if (match && match->IsGameOver) return;
  World& w = *World::Current();
  const Vec3 at = stickman.transform.position();
  const Quat facing = stickman.transform.rotation();
  if (GameObject* dead = w.Instantiate(DeathStickmanPrefab, at, facing)) {
    // The dead look takes the stickman's colour.
    auto* look = dead->GetComponentInChildren<ArtRenderer>();
    auto* was = stickman.GetComponentInChildren<ArtRenderer>();
    // Zero alpha marks a dead look with no tint of its own; one that has a tint keeps it.
    if (look && was && look->tint.a == 0) look->tint = was->tint;
  }
  if (AudioSource* s = Source.get()) s->PlayOneShot(CatchSound);
  const std::string& name = stickman.name;
  const int seat = SeatOfName(name);
  if (seat >= 0) {
    if (match) match->AddName(name);
    const int kind = CaughtSeatGhost(seat, PlayerPrefs::GetInt(keys::PlayerNumers), PlayerPrefs::GetInt(keys::NeedBot));
    // A negative kind creates no ghost, 1 creates the seat's bot ghost and other values the
    // person's. A name that gives no seat skips this and the name record.
    if (kind >= 0) w.Instantiate(kind == 1 ? GhostPrefabAI[size_t(seat)] : GhostPrefab[size_t(seat)], at, facing);
  }
  // Comes last because name is a reference into the stickman, and its look and pose are needed
  // above.
  w.Destroy(&stickman);
}

AutopilotHint GhostAiPlayer::PlayerHint() const {
  if (!IsSMove) return {};
  Vec2 at = transform().position().xy();
  GameObject* best = nullptr;
  float bestD = 1e9f;
  for (GameObject* s : World::Current()->FindGameObjectsWithTag("Player")) {
    if (Caught(*s) || !s->activeInHierarchy()) continue;
    // Squared distances are enough to find the nearest and save a square root.
    float d = (s->transform.position().xy() - at).SqrLength();
    if (d < bestD) {
      bestD = d;
      best = s;
    }
  }
  if (!best) return {};
  // Normalized, so the hint is a full push whatever the distance.
  Vec2 dir = (best->transform.position().xy() - at).Normalized();
  return {false, dir.x, dir.y};
}

void GhostAiPlayer::Register(Module& m) {
  m.Type<GhostAiPlayer>("GhostAiPlayer")
      .Field("IsSceneGhost", &GhostAiPlayer::IsSceneGhost)
      .Field("IsAIPlayer", &GhostAiPlayer::IsAIPlayer)
      .Field("IsSMove", &GhostAiPlayer::IsSMove)
      .Field("Seat", &GhostAiPlayer::Seat)
      .Field("HorizontalAxys", &GhostAiPlayer::HorizontalAxys)
      .Field("VertivcalAxys", &GhostAiPlayer::VertivcalAxys)
      .Field("NormalScale", &GhostAiPlayer::NormalScale)
      .Field("CheckTarget", &GhostAiPlayer::CheckTarget)
      .Field("DeathStickmanPrefab", &GhostAiPlayer::DeathStickmanPrefab)
      .Field("GhostPrefab", &GhostAiPlayer::GhostPrefab)
      .Field("GhostPrefabAI", &GhostAiPlayer::GhostPrefabAI)
      .Field("GhostLaugh", &GhostAiPlayer::GhostLaugh)
      .Field("CatchSound", &GhostAiPlayer::CatchSound)
      .Field("Source", &GhostAiPlayer::Source);
}

}  // namespace pg
