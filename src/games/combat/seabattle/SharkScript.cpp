/*
 * Start flattens the tree under Path into a list once, and each physics step steers by the entry
 * at curnode, so a moved waypoint is followed but one added later is not. Movement comes from
 * force alone: without a rigid body the object turns but is not pushed. The trigger handler works
 * apart from the route and matters only to ships.
 */
#include "SharkScript.h"

#include "framework/JoystickAxes.h"

#include <functional>

namespace pg {
using namespace eng;

namespace {
constexpr float kShipSpeedCap = 3;
constexpr float kWaypointReach = 4.5f;
}  // namespace

void SharkScript::Start() {
  rb_ = GetComponent<Rigidbody2D>();
  nodes.clear();
  if (GameObject* root = Path.get()) {
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
      // A parent goes in before its children: A with child A1, then B, gives A, A1, B. The root
      // itself is left out.
      for (GameObject* c : t.children()) {
        nodes.emplace_back(c);
        walk(c->transform);
      }
    };
    walk(root->transform);
  }
}

void SharkScript::FixedUpdate() {
  if (nodes.empty() || curnode < 0 || curnode >= int(nodes.size())) return;
  GameObject* node = nodes[size_t(curnode)].get();
  if (!node) return;
  Vec2 at = transform().position().xy(), to = node->transform.position().xy();
  Vec2 d = to - at;
  if (d.SqrLength() > 1e-8f)
    transform().SetRotation(TurnTowards(transform().rotation(), std::atan2(d.y, d.x) * kRad2Deg, Time::deltaTime));
  float cap = IsBats ? MaxSpeed : kShipSpeedCap;
  float now = rb_ ? rb_->velocity().Length() : 0;
  // The cap gates the push and does not clamp the speed: with a cap of 3, a body at 2.9 is pushed
  // again.
  if (rb_ && now <= cap) rb_->AddForce(transform().right().xy() * speed);
  if (d.Length() < kWaypointReach) curnode = (curnode + 1) % int(nodes.size());
  MoveSpeed = rb_ ? rb_->velocity().Length() : 0;
}

void SharkScript::OnTriggerEnter2D(Collider2D& other) {
  if (IsShip && other.gameObject().CompareTag("Finish")) World::Current()->Destroy(&gameObject());
}

void SharkScript::Register(Module& m) {
  m.Type<SharkScript>("SharkScript")
      .Field("Path", &SharkScript::Path)
      .Field("IsShip", &SharkScript::IsShip)
      .Field("IsBats", &SharkScript::IsBats)
      .Field("speed", &SharkScript::speed)
      .Field("MaxSpeed", &SharkScript::MaxSpeed)
      .Field("MaxSteerAngle", &SharkScript::MaxSteerAngle);
}

}  // namespace pg
