/*
 * Drives a car round a closed loop of waypoints without a player. Start flattens the Path
 * hierarchy into nodes and draws this car's random pace, sideways line and reaction delay.
 * FixedUpdate then turns the nose towards Target, lets two front rays replace that turn, pushes
 * the body forward and moves curnode on. A slow collision arms the timer with which StuckRecovery
 * puts the car back on an earlier waypoint.
 */
#include "AIcarScript.h"

#include "RaceRules.h"

namespace pg {
using namespace eng;

namespace {
constexpr float kTopSpeed = 3;
constexpr float kSteerRate = 4, kAvoidRate = 5;
constexpr float kReachDistance = 0.81f;
constexpr float kStuckSpeed = 1.2f, kStuckSeconds = 2.5f;
constexpr int kStuckStepsBack = 2;
constexpr float kRayTurn = 30 * kDeg2Rad;

// Lists a child before its own descendants, so the order in the hierarchy becomes the driving
// order.
void CollectDepthFirst(const GameObject& parent, std::vector<Ref<GameObject>>& out) {
  for (GameObject* c : parent.transform.children()) {
    out.emplace_back(c);
    CollectDepthFirst(*c, out);
  }
}
}  // namespace

void AIcarScript::Awake() {
  RaceDriver::Awake();
  LastRotation = transform().rotation();
}

void AIcarScript::Start() {
  RaceDriver::Start();
  nodes.clear();
  if (GameObject* p = Path.get()) CollectDepthFirst(*p, nodes);
  // The lap triggers and pads sit on a layer the rays look through, so they never hide a car.
  layerMask = LayerMask::AllExcept({"Effector", "Ignore Raycast"});
  // Scales both the force and the speed limit in FixedUpdate: a SpeedSpread of 0.1 gives a pace
  // from 0.9 to 1.1.
  pace = 1 + Random::Range(-SpeedSpread, SpeedSpread);
  line = Random::Range(-LineSpread, LineSpread);
  reaction = Random::Range(0.0f, ReactionSpread);
}

// Without a usable waypoint this returns the car's own position; FixedUpdate then measures
// distance 0 and steps curnode on, which passes over a destroyed waypoint.
Vec2 AIcarScript::Target() const {
  const int n = int(nodes.size());
  if (n == 0 || curnode < 0 || curnode >= n || !nodes[size_t(curnode)]) return transform().position().xy();
  Vec2 at = nodes[size_t(curnode)]->transform.position().xy();
  // With two waypoints the previous and the next are the same one, which leaves no direction to
  // offset from.
  if (line == 0 || n < 3) return at;
  // Off to the side of the loop's direction through this waypoint.
  const GameObject* prev = nodes[size_t((curnode + n - 1) % n)].get();
  const GameObject* next = nodes[size_t((curnode + 1) % n)].get();
  if (!prev || !next) return at;
  Vec2 dir = (next->transform.position().xy() - prev->transform.position().xy()).Normalized();
  return at + Vec2{-dir.y, dir.x} * line;
}

bool AIcarScript::RayMeetsCar(Vec2 origin, Vec2 dir) const {
  RaycastHit2D hit = Physics2D::Raycast(origin, dir, SensorLenght, layerMask.value, &gameObject());
  return hit && hit.gameObject()->CompareTag("Wheels");
}

void AIcarScript::FixedUpdate() {
  const float dt = Time::deltaTime;
  Vec2 pos = transform().position().xy();
  Vec2 nose = transform().right().xy(), left = transform().up().xy();
  float bearing = Bearing(pos, Target());

  avoiding = false;
  Vec2 sensor = pos + nose * frontSensorPos.x + left * frontSensorPos.y;
  avoidMultiplier = 0;
  if (RayMeetsCar(sensor + left * FrontSideSensorPosition, nose.Rotated(kRayTurn))) avoidMultiplier += 3;
  if (RayMeetsCar(sensor - left * FrontSideSensorPosition, nose.Rotated(-kRayTurn))) avoidMultiplier += 3;
  if (avoidMultiplier > 0) {
    avoiding = true;
    transform().SetRotation(TurnTowards(transform().rotation(), float(avoidMultiplier) * bearing, kAvoidRate * dt));
  }

  // While the car is held, its rotation goes back to LastRotation, which also discards an
  // avoidance turn made just above.
  if (!IsSMove)
    transform().SetRotation(LastRotation);
  else if (!avoiding)
    transform().SetRotation(TurnTowards(transform().rotation(), bearing, kSteerRate * dt));

  released_ = IsSMove ? released_ + dt : 0;
  // MoveSpeed still holds the previous step's value here. Above the limit the push is withheld but
  // the speed is not cut: with pace 1.1 that starts past 3.3.
  if (IsSMove && released_ >= reaction && MoveSpeed <= kTopSpeed * pace && rb_)
    rb_->AddForce(transform().right().xy() * (speed * pace));

  if (!nodes.empty() && Vec2::Distance(pos, Target()) < kReachDistance) curnode = (curnode + 1) % int(nodes.size());
  MoveSpeed = rb_ ? rb_->velocity().Length() : 0;
  UpdateBonus();
  StuckRecovery(dt);
}

void AIcarScript::StuckRecovery(float dt) {
  if (!IsRestartTimer) return;
  Restarttimer += dt;
  if (Restarttimer < kStuckSeconds) return;
  // Two waypoints back round the closed loop: from the first ones that wraps to the last ones.
  if (!nodes.empty()) {
    // curnode has to change first, because Target() reads it for the new position.
    curnode = WrapBack(curnode, kStuckStepsBack, int(nodes.size()));
    Vec2 p = Target();
    transform().SetPosition({p, transform().position().z});
  }
  Blink();
  Restarttimer = 0;
}

void AIcarScript::Update() {
  UpdateEngineSound();
  if (IsSMove) {
    if (!IsGo) {
      PlayClip("RaceCarAnimation");
      IsGo = true;
    }
    SetEngineVolume(0.2f);
  } else {
    SetEngineVolume(0.05f);
  }
  if (AudioSource* s = Source.get()) s->Refresh();
}

void AIcarScript::OnCollisionEnter2D(const Collision2D& c) {
  RaceDriver::OnCollisionEnter2D(c);
  if (IsSMove && MoveSpeed < kStuckSpeed) IsRestartTimer = true;
}

void AIcarScript::OnCollisionExit2D(const Collision2D&) { IsRestartTimer = false; }

void AIcarScript::Register(eng::Module& m) {
  RaceDriver::Fields(m.Type<AIcarScript>("AIcarScript"))
      .Field("Path", &AIcarScript::Path)
      .Field("curnode", &AIcarScript::curnode)
      .Field("SensorLenght", &AIcarScript::SensorLenght)
      .Field("frontSensorPos", &AIcarScript::frontSensorPos)
      .Field("FrontSideSensorPosition", &AIcarScript::FrontSideSensorPosition)
      .Field("SpeedSpread", &AIcarScript::SpeedSpread)
      .Field("LineSpread", &AIcarScript::LineSpread)
      .Field("ReactionSpread", &AIcarScript::ReactionSpread);
}

}  // namespace pg
