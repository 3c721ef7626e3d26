/*
 * Picks a next point for the paddle each physics step and hands it to one shared mover. A person's
 * point comes from the signed speed that presses flip, held between two ends; a bot's comes from a
 * target it samples from the sensed ball now and then. Start finds the sensor and the zone both
 * depend on, so a bot has nothing new to follow before it has run.
 */
#include "BallPlayerscript.h"

#include "SoccerRules.h"

#include "framework/framework.h"
#include "games/track/sensors/sensors.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
// A person turns the paddle round once it has gone a little past the ball's spot.
constexpr float kTurnAfter = 0.3f;
}  // namespace

void BallPlayerscript::Awake() { rb_ = GetComponent<Rigidbody2D>(); }

void BallPlayerscript::Start() {
  if (GameObject* t = CheckTarget.get()) sensor_ = t->GetComponent<Sense>();
  playerBoundary = PlayerBoundary::From(PlayerBoundaryHolder.get());
  // IsAIPlayer is read here once for the hint, so it has to be set before Start. The lambda holds
  // a raw this, which is why OnDestroy withdraws the offer.
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PaddleHint(); });
}

void BallPlayerscript::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void BallPlayerscript::PressButton() {
  if (IsAIPlayer) return;
  IsStart = true;
  float lean;
  // RandomSpeed flips between 0 and 1: with Speed 5 the first press gives -5, the second 5, the
  // third -5. Speed is read only here, so a changed value waits for the next press.
  if (RandomSpeed <= 0) {
    RandomSpeed += 1;
    curSpeed = -Speed;
    lean = Tilt;
  } else {
    RandomSpeed = 0;
    curSpeed = Speed;
    lean = -Tilt;
  }
  if (GameObject* car = CarObject.get()) car->transform.localRotation = Quat::AboutZ(lean);
}

GameObject* BallPlayerscript::BallSeen() const {
  Rigidbody2D* b = Puck.get();
  if (!b || !b->gameObject().activeInHierarchy()) return nullptr;
  return &b->gameObject();
}

void BallPlayerscript::MoveTo(Vec2 next) {
  Vec2 at = transform().position().xy();
  // The velocity covers the whole gap in one step; a zero time step would divide by zero, so the
  // paddle is then placed directly, keeping its z.
  if (rb_ && rb_->bodyType == "Kinematic" && Time::deltaTime > 0) {
    rb_->SetVelocity((next - at) / Time::deltaTime);
  } else {
    transform().SetPosition({next.x, next.y, transform().position().z});
  }
}

void BallPlayerscript::FixedUpdate() {
  if (sensor_) Puck = sensor_->Puck;
  Vec2 at = transform().position().xy();
  if (IsAIPlayer) {
    GameObject* ball = BallSeen();
    if (!ball) {
      // Aiming at its own place sets a kinematic body's velocity to zero; otherwise it would coast
      // on at its last speed.
      MoveTo(at);
      return;
    }
    float v = soccer::BotSpeed(AISpeed > 0 ? AISpeed : Speed);
    // It sees where the ball is when it looks, and heads there till the next look.
    sinceLook_ += Time::deltaTime;
    // sinceLook_ starts huge, so the first ball seen is looked at at once.
    if (sinceLook_ >= ReactionTime) {
      sinceLook_ = 0;
      targetPosition = playerBoundary.Clamp(ball->transform.position().xy());
    }
    Vec2 goal = IsXPos ? Vec2{targetPosition.x, at.y} : Vec2{at.x, targetPosition.y};
    Vec2 to = goal - at;
    float dist = to.Length(), step = v * Time::deltaTime;
    // Landing on the goal when it is within one step stops the paddle overshooting back and forth:
    // at 5 units/s and 0.02 s a step is 0.1, so a goal 0.06 away is reached exactly. The
    // tiny-distance test also keeps the division from zero.
    MoveTo(dist <= step || dist < 1e-6f ? goal : at + to / dist * step);
    return;
  }
  Vec2 next = at;
  if (IsStart) next += transform().right().xy() * (curSpeed * Time::deltaTime);
  float lo = Axis(MinPosition.xy()), hi = Axis(MaxPosition.xy());
  // std::clamp needs its bounds in order, so ends given the wrong way round are swapped.
  if (lo > hi) std::swap(lo, hi);
  float c = std::clamp(Axis(next), lo, hi);
  (IsXPos ? next.x : next.y) = c;
  MoveTo(next);
}

AutopilotHint BallPlayerscript::PaddleHint() const {
  if (!IsStart) return {true, 0, 0};
  GameObject* ball = BallSeen();
  if (!ball) return {};
  // Where along the paddle's way the ball will cross its line, if it is coming; else where it is.
  Vec2 at = transform().position().xy(), right = transform().right().xy(), front = transform().up().xy();
  Vec2 p = ball->transform.position().xy();
  Vec2 v = Puck ? Puck->velocity() : Vec2{};
  float away = Vec2::Dot(p - at, front), closing = -Vec2::Dot(v, front);
  // A ball 4 ahead closing at 2 arrives in 2 s, so its sideways speed of 1 shifts the spot by 2.
  // The 0.5 floor keeps a slow ball from being projected far off.
  if (away > 0 && closing > 0.5f) p += v * (away / closing);
  float ahead = Vec2::Dot(p - at, right);
  // Heading off from it: turn round.
  return {ahead * (curSpeed >= 0 ? 1.0f : -1.0f) < -kTurnAfter, 0, 0};
}

void BallPlayerscript::Register(Module& m) {
  m.Type<BallPlayerscript>("BallPlayerscript")
      .Field("IsAIPlayer", &BallPlayerscript::IsAIPlayer)
      .Field("Speed", &BallPlayerscript::Speed)
      .Field("CarObject", &BallPlayerscript::CarObject)
      .Field("IsXPos", &BallPlayerscript::IsXPos)
      .Field("MinPosition", &BallPlayerscript::MinPosition)
      .Field("MaxPosition", &BallPlayerscript::MaxPosition)
      .Field("CheckTarget", &BallPlayerscript::CheckTarget)
      .Field("PlayerBoundaryHolder", &BallPlayerscript::PlayerBoundaryHolder)
      .Field("Tilt", &BallPlayerscript::Tilt)
      .Field("AISpeed", &BallPlayerscript::AISpeed)
      .Field("ReactionTime", &BallPlayerscript::ReactionTime)
      .Op("PressButton", &BallPlayerscript::PressButton)
      .Op("ButtonUp", &BallPlayerscript::ButtonUp);
}

}  // namespace pg
