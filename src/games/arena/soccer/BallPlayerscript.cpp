#include "BallPlayerscript.h"

#include "SoccerRules.h"

#include "framework/framework.h"
#include "games/track/sensors/sensors.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

void BallPlayerscript::Awake() { rb_ = GetComponent<Rigidbody2D>(); }

void BallPlayerscript::Start() {
  if (GameObject* t = CheckTarget.get()) sensor_ = t->GetComponent<Sense>();
  playerBoundary = PlayerBoundary::From(PlayerBoundaryHolder.get());
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PaddleHint(); });
}

void BallPlayerscript::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void BallPlayerscript::PressButton() {
  if (IsAIPlayer) return;
  IsStart = true;
  float lean;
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
      MoveTo(at);
      return;
    }
    float v = soccer::BotSpeed(Speed);
    targetPosition = playerBoundary.Clamp(ball->transform.position().xy());
    Vec2 goal = IsXPos ? Vec2{targetPosition.x, at.y} : Vec2{at.x, targetPosition.y};
    Vec2 to = goal - at;
    float dist = to.Length(), step = v * Time::deltaTime;
    MoveTo(dist <= step || dist < 1e-6f ? goal : at + to / dist * step);
    return;
  }
  Vec2 next = at;
  if (IsStart) next += transform().right().xy() * (curSpeed * Time::deltaTime);
  float lo = Axis(MinPosition.xy()), hi = Axis(MaxPosition.xy());
  if (lo > hi) std::swap(lo, hi);
  float c = std::clamp(Axis(next), lo, hi);
  (IsXPos ? next.x : next.y) = c;
  MoveTo(next);
}

AutopilotHint BallPlayerscript::PaddleHint() const {
  if (!IsStart) return {true, 0, 0};
  GameObject* ball = BallSeen();
  if (!ball) return {};
  Vec2 at = transform().position().xy();
  float ahead = Vec2::Dot(ball->transform.position().xy() - at, transform().right().xy());
  // The ball is behind the way the paddle is going: turn round.
  return {ahead * (curSpeed >= 0 ? 1.0f : -1.0f) < -0.3f, 0, 0};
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
      .Op("PressButton", &BallPlayerscript::PressButton);
}

}  // namespace pg
