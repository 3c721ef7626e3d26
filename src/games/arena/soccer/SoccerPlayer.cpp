#include "SoccerPlayer.h"

#include "SoccerGameController.h"
#include "SoccerRules.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr const char* kStandClip = "PlayerStopAnimation";
constexpr const char* kWalkClip = "PlayerMoveAnimation";
constexpr float kStepEvery = 0.25f;    // seconds between footsteps
constexpr float kTurnRate = 10;        // share of the turn per second
constexpr float kKnockRecovery = 4;    // a knock's speed falls by e every quarter second
constexpr float kWalkingSpeed = 0.4f;  // a bot moving at least this fast shows its walk
constexpr float kBallRadius = 0.3f;    // when the ball's own collider is not found
constexpr float kFar = 1e6f;           // "no length limit" for the look-ahead ray
constexpr float kStallWindow = 1.0f;   // seconds of getting nowhere before a charge
constexpr float kChargeTime = 0.8f;    // seconds a charge lasts
constexpr float kCasualLineUp = 1.0f;  // reaches off the line a person still kicks from

// Walks the behaviours in place: asked several times a step, a list copy each time showed up.
float CircleRadius(const GameObject& o) {
  for (auto& b : o.behaviours())
    if (auto* c = ComponentAs<CircleCollider2D>(b.get()); c && !c->isTrigger)
      return c->radius * std::fabs(o.transform.lossyScale().x);
  return 0;
}
}  // namespace

void SoccerPlayer::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponent<Animator>();
  sensor_ = GetComponent<Sense>();
  if (!Source) Source = GetComponent<AudioSource>();
}

void SoccerPlayer::Start() {
  LastRotation = transform().rotation();
  PlayClip(kStandClip);
  playerBoundary = PlayerBoundary::From(PlayerBoundaryHolder.get());
  if (!IsAIPlayer) {
    AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
  }
}

void SoccerPlayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

Vec2 SoccerPlayer::Stick() const {
  Vec2 s = JoystickAxes(HorizontalAxys, VertivcalAxys);
  // Two keys at once make a diagonal of length 1.4: no faster than the stick pushed to its rim.
  float len = s.Length();
  return len > 1 ? s / len : s;
}

GameObject* SoccerPlayer::BallInPlay() const {
  Rigidbody2D* ball = Puck.get();
  if (!ball) {
    auto* c = MatchController::Current<SoccerGameController>();
    GameObject* b = c ? c->BallObject.get() : nullptr;
    return b && b->activeInHierarchy() ? b : nullptr;
  }
  GameObject& o = ball->gameObject();
  return o.activeInHierarchy() ? &o : nullptr;
}

float SoccerPlayer::Reach() const {
  float mine = CircleRadius(gameObject());
  GameObject* ball = BallInPlay();
  float theirs = ball ? CircleRadius(*ball) : 0;
  return (mine > 0 ? mine : 0.4f) + (theirs > 0 ? theirs : kBallRadius);
}

void SoccerPlayer::PlayClip(const char* clip) {
  if (anim_) anim_->Play(clip);
}

void SoccerPlayer::Footsteps() {
  StepTimer += Time::deltaTime;
  if (StepTimer < kStepEvery) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Step1 : Step2);
  StepTimer = 0;
}

void SoccerPlayer::Knock(Vec2 impulse) {
  float mass = rb_ && rb_->mass > 0 ? rb_->mass : 1;
  knock_ += impulse / mass;
}

// The walk is a speed the body is given, so walls, the ball and other players stop a player as
// they stop anything else; knocks ride on top of it and fade.
void SoccerPlayer::Walk(Vec2 velocity) {
  walk_ = velocity;
  knock_ = knock_ * std::exp(-kKnockRecovery * Time::deltaTime);
  if (rb_) rb_->SetVelocity(velocity + knock_);
}

// A player that has got nowhere for a while with a ball at rest charges it for a moment, so no
// pair of players can stand round a ball for ever.
void SoccerPlayer::WatchForStall() {
  chargeFor_ = std::max(0.0f, chargeFor_ - Time::deltaTime);
  stallClock_ += Time::deltaTime;
  if (stallClock_ < kStallWindow) return;
  Vec2 at = transform().position().xy();
  GameObject* ball = BallInPlay();
  Rigidbody2D* ballBody = ball ? ball->GetComponent<Rigidbody2D>() : nullptr;
  bool still = (at - stallFrom_).Length() < 0.15f;
  if (still && ballBody && ballBody->velocity().Length() < 0.5f) chargeFor_ = kChargeTime;
  stallClock_ = 0;
  stallFrom_ = at;
}

void SoccerPlayer::FixedUpdate() {
  LastRotation = transform().rotation();
  if (IsSMove) WatchForStall();
  if (!IsSMove) {
    Walk({0, 0});
  } else if (IsAIPlayer) {
    BotStep();
  } else {
    HumanStep();
  }
}

void SoccerPlayer::HumanStep() { Walk(Stick() * MoveSpeed); }

// The bot looks at the game every ReactionTime: it then picks how to go for the ball (round it,
// behind it, through it, or carry it to the goal it sees). In between it keeps to that choice,
// following the ball as it moves.
void SoccerPlayer::BotStep() {
  if (sensor_) Puck = sensor_->Puck;
  GameObject* ball = BallInPlay();
  if (!Puck || !ball) {
    Walk({0, 0});
    return;
  }
  float v = soccer::BotSpeed(MoveSpeed);
  Vec2 at = transform().position().xy();
  Vec2 ballAt = ball->transform.position().xy();
  sinceLook_ += Time::deltaTime;
  if (sinceLook_ >= ReactionTime) {
    sinceLook_ = 0;
    aimOffset_ = AimError > 0 ? Random::Range(-AimError, AimError) : 0;
    Vec2 goal = Aim(ballAt);
    Vec2 origin = at + transform().up().xy() * frontSensorPos.y;
    RaycastHit2D hit =
        Physics2D::Raycast(origin, transform().right().xy() * SensorLenght, kFar, layerMask.value, &gameObject());
    if (hit) {
      aiming_ = true;
      // Touching the ball with a clear look at the goal: carry it there.
      dribbling_ = hit.gameObject()->CompareTag("Finish") && BallColl;
      if (dribbling_) {
        Vec2 f = hit.gameObject()->transform.position().xy();
        targetPosition = {f.x, f.y, 0};
      }
      way_ = soccer::ChooseApproach(at, ballAt, goal, Reach());
    }
  }
  if (!aiming_) {
    Walk({0, 0});
    return;
  }
  Vec2 face = ballAt;
  if (dribbling_) {
    face = targetPosition.xy();
  } else {
    Vec2 t = Approach(at, ballAt, way_);
    targetPosition = {t.x, t.y, 0};
  }
  Vec2 d = face - at;
  if (d.SqrLength() > 1e-8f) transform().SetRotation(Quat::AboutZ(std::atan2(d.y, d.x) * kRad2Deg));
  Vec2 to = targetPosition.xy() - at;
  float dist = to.Length();
  float step = v * Time::deltaTime;
  if (dist < 1e-4f || step <= 0) {
    Walk({0, 0});
    return;
  }
  // Never past the target in one step.
  Walk(to / dist * (std::min(step, dist) / Time::deltaTime));
}

void SoccerPlayer::Update() {
  if (IsAIPlayer) {
    // The bot's look follows what its body really does.
    if (!IsSMove || !BallInPlay()) {
      transform().SetRotation(LastRotation);
      StepTimer = 0;
      PlayClip(kStandClip);
    } else if (walk_.Length() >= kWalkingSpeed) {
      Footsteps();
      PlayClip(kWalkClip);
    } else {
      StepTimer = 0;
      PlayClip(kStandClip);
    }
    return;
  }
  Vec2 stick = Stick();
  if ((stick.x == 0 && stick.y == 0) || !IsSMove) {
    transform().SetRotation(LastRotation);
    StepTimer = 0;
    PlayClip(kStandClip);
    return;
  }
  Footsteps();
  PlayClip(kWalkClip);
  RotationAngle = soccer::StickAngle(stick);
  transform().SetRotation(TurnTowards(transform().rotation(), RotationAngle, kTurnRate * Time::deltaTime));
}

void SoccerPlayer::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  if (other->CompareTag("Ball")) {
    BallColl = true;
    if (auto* s = other->GetComponent<AudioSource>()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Ball1 : Ball2);
  } else if (other->CompareTag("Player") && !c.contacts.empty()) {
    Vec2 away = transform().position().xy() - c.contacts.front().point;
    if (away.SqrLength() > 1e-8f) Knock(away.Normalized() * force);
  }
}

void SoccerPlayer::OnCollisionExit2D(const Collision2D& c) {
  if (c.gameObject && c.gameObject->CompareTag("Ball")) BallColl = false;
}

Vec2 SoccerPlayer::Aim(Vec2 ballAt) const {
  if (!AttackGoal) return ballAt;
  const Transform& g = AttackGoal->transform;
  return g.position().xy() + g.right().xy() * aimOffset_;
}

Vec2 SoccerPlayer::Approach(Vec2 at, Vec2 ballAt, std::optional<soccer::Approach> way) const {
  Vec2 goal = Aim(ballAt);
  float reach = Reach();
  // A person does not line up with care: a rough aim and through the ball.
  Vec2 want = soccer::ApproachTarget(way ? *way : soccer::ChooseApproach(at, ballAt, goal, reach, kCasualLineUp), at,
                                     ballAt, goal, reach);
  Vec2 kept = playerBoundary.Clamp(want);
  // No way behind a ball that lies against the boards, or stuck a while: go at it, which frees it.
  if (chargeFor_ > 0 || (kept - want).Length() > 0.05f) return playerBoundary.Clamp(ballAt);
  return kept;
}

AutopilotHint SoccerPlayer::PlayerHint() const {
  GameObject* ball = BallInPlay();
  if (!ball || !IsSMove) return {};
  Vec2 at = transform().position().xy(), ballAt = ball->transform.position().xy();
  Vec2 d = Approach(at, ballAt) - at;
  float len = d.Length();
  if (len < 0.05f) return {};
  return {false, d.x / len, d.y / len};
}

void SoccerPlayer::Register(Module& m) {
  m.Type<SoccerPlayer>("SoccerPlayer")
      .Field("IsAIPlayer", &SoccerPlayer::IsAIPlayer)
      .Field("MoveSpeed", &SoccerPlayer::MoveSpeed)
      .Field("force", &SoccerPlayer::force)
      .Field("HorizontalAxys", &SoccerPlayer::HorizontalAxys)
      .Field("VertivcalAxys", &SoccerPlayer::VertivcalAxys)
      .Field("Step1", &SoccerPlayer::Step1)
      .Field("Step2", &SoccerPlayer::Step2)
      .Field("Ball1", &SoccerPlayer::Ball1)
      .Field("Ball2", &SoccerPlayer::Ball2)
      .Field("Source", &SoccerPlayer::Source)
      .Field("AttackGoal", &SoccerPlayer::AttackGoal)
      .Field("PlayerBoundaryHolder", &SoccerPlayer::PlayerBoundaryHolder)
      .Field("SensorLenght", &SoccerPlayer::SensorLenght)
      .Field("frontSensorPos", &SoccerPlayer::frontSensorPos)
      .Field("layerMask", &SoccerPlayer::layerMask)
      .Field("ReactionTime", &SoccerPlayer::ReactionTime)
      .Field("AimError", &SoccerPlayer::AimError);
}

}  // namespace pg
