/*
 * Hides from steering code whether an object is moved by physics or by its transform. The
 * constructor chooses once, and the other methods branch on rb_ and is3D_.
 */
#include "SteeringBody.h"

#include <cmath>

namespace pg {
using namespace eng;

SteeringBody::SteeringBody(GameObject& object, bool is3D) : object_(&object), is3D_(is3D) {
  // A 3D object's plane is not the physics plane: only a 2D steerer drives the body.
  if (!is3D) rb_ = object.GetComponent<Rigidbody2D>();
}

Vec3 SteeringBody::ToPlane(Vec3 v) const { return is3D_ ? Vec3{v.x, 0, v.z} : Vec3{v.x, v.y, 0}; }

Vec3 SteeringBody::position() const {
  if (!object_) return {};
  if (rb_) return {rb_->position(), 0};
  return ToPlane(object_->transform.position());
}

Vec3 SteeringBody::velocity() const {
  if (rb_) return {rb_->velocity(), 0};
  return ownVelocity_;
}

void SteeringBody::SetVelocity(Vec3 v) {
  v = ToPlane(v);
  if (rb_)
    rb_->SetVelocity(v.xy());
  else
    ownVelocity_ = v;
}

float SteeringBody::heading() const {
  if (!object_) return 0;
  Vec3 r = object_->transform.right();
  // The 3D angle is negated because a positive turn about y swings +x towards -z: right = (0, 0,
  // -1) gives -atan2(-1, 0), which is 90 degrees.
  return is3D_ ? -std::atan2(r.z, r.x) * kRad2Deg : std::atan2(r.y, r.x) * kRad2Deg;
}

void SteeringBody::SetHeading(float degrees) {
  if (!object_) return;
  if (is3D_)
    object_->transform.SetRotation(Quat::Euler(0, degrees, 0));
  else if (rb_)
    rb_->MoveRotation(degrees);
  else
    object_->transform.SetRotation(Quat::AboutZ(degrees));
}

void SteeringBody::Integrate(float dt) {
  // With a Rigidbody2D the physics step already applies the velocity; adding it here would move
  // the object twice.
  if (rb_ || !object_) return;
  Transform& t = object_->transform;
  t.SetPosition(t.position() + ownVelocity_ * dt);
}

}  // namespace pg
