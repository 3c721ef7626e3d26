/*
 * Turns physics events into kicks and goals, and the body's velocity into a rolling picture. Each
 * step adds a small turn to a stored rotation, which the renderer takes from the ball script on
 * its own object; the rotation is never fed back to the body.
 */
#include "BallScript.h"

#include "SoccerArt.h"
#include "SoccerGameController.h"

#include <cmath>

namespace pg {
using namespace eng;

void BallScript::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  // The floor keeps the rolling angle, which divides by this radius, finite.
  if (auto* c = GetComponent<CircleCollider2D>()) radius_ = std::max(0.05f, c->radius);
}

SoccerGameController* BallScript::Match() const {
  if (SoccerGameController* c = SGC.get()) return c;
  return MatchController::Current<SoccerGameController>();
}

void BallScript::FixedUpdate() {
  if (!rb_) return;
  // Rolling without slipping on the field: it turns about the axis across its way, by the distance
  // over its radius.
  Vec2 v = rb_->velocity();
  float speed = v.Length();
  // The axis below divides by the speed, so a ball at rest keeps its last turn.
  if (speed < 1e-4f) return;
  // At 3 units/s, 0.02 s and radius 0.3 this is 0.2 radians. Travel along +x gives the axis +y,
  // which carries the side facing the camera forwards.
  float angle = speed * Time::deltaTime / radius_;
  Vec3 axis{-v.y / speed, v.x / speed, 0};
  float s = std::sin(angle * 0.5f);
  Quat turn{std::cos(angle * 0.5f), axis.x * s, axis.y * s, 0};
  roll_ = turn * roll_;
  // Rounding errors build up over many products, so the length is brought back to 1.
  float n = std::sqrt(roll_.w * roll_.w + roll_.x * roll_.x + roll_.y * roll_.y + roll_.z * roll_.z);
  if (n > 1e-6f) roll_ = {roll_.w / n, roll_.x / n, roll_.y / n, roll_.z / n};
}

void BallScript::OnCollisionEnter2D(const Collision2D& c) {
  if (!rb_ || !c.gameObject || !c.gameObject->CompareTag("Player") || c.contacts.empty()) return;
  // The kick runs from the first contact point through the ball's centre, with the same impulse
  // however hard the touch was.
  Vec2 away = transform().position().xy() - c.contacts.front().point;
  if (away.SqrLength() > 1e-8f) rb_->AddForce(away.Normalized() * force, ForceMode2D::Impulse);
}

void BallScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& goal = other.gameObject();
  bool red = goal.CompareTag("RedTeam"), blue = goal.CompareTag("BlueTeam");
  if (!red && !blue) return;
  SoccerGameController* match = Match();
  if (!match) return;
  // A ball in team Red's goal is team Blue's goal, and the other way round.
  if (red)
    match->BlueGoal();
  else
    match->RedGoal();
  // A stored 0 means vibration is on.
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
}

void SoccerBallLook::Awake() { ball_ = GetComponent<BallScript>(); }

void SoccerBallLook::Draw(DrawContext& ctx) {
  art::DrawSoccerBall(ctx.painter, radius, ball_ ? ball_->roll() : Quat{});
}

void BallScript::Register(Module& m) {
  m.Type<BallScript>("BallScript").Field("force", &BallScript::force).Field("SGC", &BallScript::SGC);
  m.Type<SoccerBallLook>("SoccerBallLook")
      .Field("radius", &SoccerBallLook::radius)
      .Field("sortingLayer", &SoccerBallLook::sortingLayer)
      .Field("sortingOrder", &SoccerBallLook::sortingOrder);
}

}  // namespace pg
