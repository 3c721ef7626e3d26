/*
 * Turns calls on a body component into Box2D operations on the current PhysicsWorld. Reads and
 * writes of motion go through body(), which first brings the Box2D body up to date, so even a
 * const getter can create it or change its settings. Angles are degrees outside and radians in
 * Box2D. Without a body, setters and forces do nothing, velocities read as zero, and position and
 * rotation come from the transform.
 */
#include "Rigidbody2D.h"

#include "Collider2D.h"
#include "PhysicsWorld.h"

#include <box2d/box2d.h>

namespace eng {

b2Body* Rigidbody2D::body() const {
  if (auto* w = PhysicsWorld::Current()) {
    auto* self = const_cast<Rigidbody2D*>(this);
    if (!body_) w->EnsureBody(self);
    // Colliders added and fields set since the last step count now, not only from the next step.
    w->Sync();
    // Runs after Sync, since new fixtures can reset the mass that the settings must restore.
    w->ApplySettings(self);
  }
  return body_;
}

void Rigidbody2D::OnEnable() {
  if (auto* w = PhysicsWorld::Current()) w->EnsureBody(this);
}
void Rigidbody2D::OnDisable() {
  if (auto* w = PhysicsWorld::Current()) w->DestroyBody(this);
}
void Rigidbody2D::OnDestroy() {
  if (auto* w = PhysicsWorld::Current()) w->DestroyBody(this);
}

Vec2 Rigidbody2D::velocity() const {
  b2Body* b = body();
  return b ? Vec2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vec2{};
}
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (b2Body* b = body()) b->SetLinearVelocity({v.x, v.y});
}
float Rigidbody2D::angularVelocity() const {
  b2Body* b = body();
  return b ? b->GetAngularVelocity() * kRad2Deg : 0;
}
void Rigidbody2D::SetAngularVelocity(float d) {
  if (b2Body* b = body()) b->SetAngularVelocity(d * kDeg2Rad);
}
void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
  b2Body* b = body();
  if (!b) return;
  // The true argument wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Force)
    b->ApplyForceToCenter({f.x, f.y}, true);
  else
    b->ApplyLinearImpulseToCenter({f.x, f.y}, true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode2D mode) {
  b2Body* b = body();
  if (!b) return;
  if (mode == ForceMode2D::Force)
    b->ApplyForce({f.x, f.y}, {p.x, p.y}, true);
  else
    b->ApplyLinearImpulse({f.x, f.y}, {p.x, p.y}, true);
}
void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
  b2Body* b = body();
  if (!b) return;
  if (mode == ForceMode2D::Force)
    b->ApplyTorque(t, true);
  else
    b->ApplyAngularImpulse(t, true);
}
Vec2 Rigidbody2D::position() const {
  b2Body* b = body();
  return b ? Vec2{b->GetPosition().x, b->GetPosition().y} : transform().position().xy();
}
float Rigidbody2D::rotation() const {
  b2Body* b = body();
  return b ? b->GetAngle() * kRad2Deg : transform().angleZ();
}
void Rigidbody2D::MovePosition(Vec2 p) {
  // The old z is kept because physics knows only x and y.
  Vec3 old = transform().position();
  transform().SetPosition({p.x, p.y, old.z});
  if (b2Body* b = body()) PhysicsWorld::Current()->Teleport(b, p, b->GetAngle());
}
void Rigidbody2D::MoveRotation(float degrees) {
  // Replaces the whole rotation with one about z; 90 degrees reaches the body as about 1.571
  // radians.
  transform().SetRotation(Quat::AboutZ(degrees));
  if (b2Body* b = body())
    PhysicsWorld::Current()->Teleport(b, {b->GetPosition().x, b->GetPosition().y}, degrees * kDeg2Rad);
}
void Rigidbody2D::SetBodyType(const std::string& type) {
  bodyType = type;
  body();  // applies the new type
}
bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  b2Body* b = body();
  if (!b) return false;
  for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
    // Box2D also lists pairs whose bounding boxes merely overlap, so those not really touching are
    // skipped.
    if (!e->contact->IsTouching()) continue;
    auto* ca = reinterpret_cast<Collider2D*>(e->contact->GetFixtureA()->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(e->contact->GetFixtureB()->GetUserData().pointer);
    // This body's collider may be either fixture A or B, so both sides are compared.
    if (ca == &other || cb == &other) return true;
  }
  return false;
}

}  // namespace eng
