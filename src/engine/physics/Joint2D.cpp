/*
 * Ties two Box2D bodies together with a hinge or a distance joint that is created lazily.
 * FixedUpdate asks joint() for the Box2D joint on each call, so creation is retried until both
 * bodies exist, and each subclass's Make fills in the definition. The joint_ pointer is cleared
 * either by Release or, when Box2D drops the joint along with a body, by the destruction listener.
 */
#include "Joint2D.h"

#include "PhysicsWorld.h"
#include "Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

// Box2D removes a body's joints with the body: the joint behaviour must forget its pointer then.
class JointGoodbye : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* j) override {
    if (auto* owner = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) owner->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture*) override {}
};

namespace {
JointGoodbye g_goodbye;
}

Vec2 Joint2D::WorldAnchor() const { return transform().TransformPoint({anchor.x, anchor.y, 0}).xy(); }

Vec2 Joint2D::ConnectedWorldAnchor() const {
  Rigidbody2D* other = connectedBody.get();
  if (!other) return WorldAnchor();
  return other->transform().TransformPoint({connectedAnchor.x, connectedAnchor.y, 0}).xy();
}

b2Joint* Joint2D::joint() {
  // A broken joint has a null joint_, so this also stops it from being made again.
  if (joint_ || broken_) return joint_;
  auto* self = GetComponent<Rigidbody2D>();
  Rigidbody2D* other = connectedBody.get();
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!self || !other || !w || !gameObject().activeInHierarchy() || !other->gameObject().activeInHierarchy())
    return nullptr;
  b2Body* a = self->body();
  b2Body* b = other->body();
  // Box2D asserts that a joint's two bodies differ.
  if (!a || !b || a == b) return nullptr;
  // Overwrites connectedAnchor at each creation, so both anchors start at the same world point.
  if (autoConfigureConnectedAnchor) {
    Vec3 local = other->transform().InverseTransformPoint({WorldAnchor().x, WorldAnchor().y, 0});
    connectedAnchor = local.xy();
  }
  w->box2d().SetDestructionListener(&g_goodbye);
  joint_ = Make(w->box2d(), a, b);
  // Lets SayGoodbye find this behaviour from the Box2D joint.
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  return joint_;
}

float Joint2D::reactionForce() const {
  if (!joint_) return 0;
  // Box2D keeps the step's impulse and multiplies it by the inverse step: 0.2 Ns over 0.02 s gives
  // 10 N.
  b2Vec2 f = joint_->GetReactionForce(1.0f / Time::fixedDeltaTime);
  return f.Length();
}

void Joint2D::FixedUpdate() {
  if (!joint()) return;
  if (std::isfinite(breakForce) && reactionForce() > breakForce) {
    Release();
    broken_ = true;
  }
}

void Joint2D::Release() {
  if (!joint_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->box2d().DestroyJoint(joint_);
  // DestroyJoint does not call the destruction listener, so the pointer is cleared here.
  joint_ = nullptr;
}

// Leaves broken_ as it is: an intact joint can be made again later, a broken one cannot.
void Joint2D::OnDisable() { Release(); }
void Joint2D::OnDestroy() { Release(); }

b2Joint* HingeJoint2D::Make(b2World& world, b2Body* a, b2Body* b) {
  b2RevoluteJointDef d;
  Vec2 p = WorldAnchor();
  d.bodyA = b;  // limits and the motor turn this body against the other
  d.bodyB = a;
  // Goes through world space because the anchors are in scaled transform units, while a Box2D body
  // has no scale.
  d.localAnchorA = b->GetLocalPoint({ConnectedWorldAnchor().x, ConnectedWorldAnchor().y});
  d.localAnchorB = a->GetLocalPoint({p.x, p.y});
  // Makes the current pose angle zero: with this body at 30 degrees and the other at 10, the
  // reference is 20, so turning this one to 50 reads 20.
  d.referenceAngle = a->GetAngle() - b->GetAngle();
  d.collideConnected = enableCollision;
  d.enableLimit = useLimits;
  d.lowerAngle = limits.min * kDeg2Rad;
  d.upperAngle = limits.max * kDeg2Rad;
  d.enableMotor = useMotor;
  d.motorSpeed = motorSpeed * kDeg2Rad;
  d.maxMotorTorque = maxMotorTorque;
  return world.CreateJoint(&d);
}

float HingeJoint2D::jointAngle() {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointAngle() * kRad2Deg : 0;
}

b2Joint* DistanceJoint2D::Make(b2World& world, b2Body* a, b2Body* b) {
  b2DistanceJointDef d;
  Vec2 p = WorldAnchor(), q = ConnectedWorldAnchor();
  d.Initialize(a, b, {p.x, p.y}, {q.x, q.y});
  if (!autoConfigureDistance) d.length = distance;
  // Writes the length in use back to the field, whether measured by Initialize or set.
  distance = d.length;
  // For length 3, a rope may range from 0 to 3, while a rod is held at 3 to 3.
  d.minLength = maxDistanceOnly ? 0 : d.length;
  d.maxLength = d.length;
  d.collideConnected = enableCollision;
  if (frequency > 0) b2LinearStiffness(d.stiffness, d.damping, frequency, dampingRatio, a, b);
  return world.CreateJoint(&d);
}

namespace {
template <class T>
TypeBuilder<T> JointFields(TypeBuilder<T> b) {
  b.Field("connectedBody", &T::connectedBody)
        .Field("anchor", &T::anchor)
        .Field("connectedAnchor", &T::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &T::autoConfigureConnectedAnchor)
        .Field("enableCollision", &T::enableCollision)
        .Field("breakForce", &T::breakForce);
  return b;
}
}  // namespace

void RegisterJointTypes() {
  auto& r = TypeRegistry::Get();
  JointFields(r.Register<HingeJoint2D>("HingeJoint2D"))
      .Field("useLimits", &HingeJoint2D::useLimits)
      .Field("limits", &HingeJoint2D::limits)
      .Field("useMotor", &HingeJoint2D::useMotor)
      .Field("motorSpeed", &HingeJoint2D::motorSpeed)
      .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
  JointFields(r.Register<DistanceJoint2D>("DistanceJoint2D"))
      .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
      .Field("distance", &DistanceJoint2D::distance)
      .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly)
      .Field("frequency", &DistanceJoint2D::frequency)
      .Field("dampingRatio", &DistanceJoint2D::dampingRatio);
}

}  // namespace eng
