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
}

Vec2 AIcarScript::Target() const {
  if (nodes.empty() || curnode < 0 || curnode >= int(nodes.size()) || !nodes[size_t(curnode)])
    return transform().position().xy();
  return nodes[size_t(curnode)]->transform.position().xy();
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

  if (!IsSMove)
    transform().SetRotation(LastRotation);
  else if (!avoiding)
    transform().SetRotation(TurnTowards(transform().rotation(), bearing, kSteerRate * dt));

  if (IsSMove && MoveSpeed <= kTopSpeed && rb_) rb_->AddForce(transform().right().xy() * speed);

  if (!nodes.empty() && Vec2::Distance(pos, Target()) < kReachDistance) curnode = (curnode + 1) % int(nodes.size());
  MoveSpeed = rb_ ? rb_->velocity().Length() : 0;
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
  UpdateBonus();
  if (IsRestartTimer) {
    Restarttimer += Time::deltaTime;
    if (Restarttimer >= kStuckSeconds) {
      // Two waypoints back round the closed loop: from the first ones that wraps to the last ones.
      if (!nodes.empty()) {
        curnode = WrapBack(curnode, kStuckStepsBack, int(nodes.size()));
        Vec2 p = Target();
        transform().SetPosition({p, transform().position().z});
      }
      Blink();
      Restarttimer = 0;
    }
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
      .Field("FrontSideSensorPosition", &AIcarScript::FrontSideSensorPosition);
}

}  // namespace pg
