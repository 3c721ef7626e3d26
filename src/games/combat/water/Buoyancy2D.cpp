/*
 * Keeps a list of the floating bodies inside a trigger volume and pushes on them every physics
 * step. Trigger entries and exits maintain three parallel lists, and FixedUpdate walks them,
 * adding lift from the submerged share, drag against the velocity and a torque against the spin.
 */
#include "Buoyancy2D.h"

#include "FloatingObject.h"
#include "Water2D.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

void Buoyancy2D::Start() {
  myBoxCollider = GetComponent<BoxCollider2D>();
  if (Engine* e = Engine::Current()) gravity = std::fabs(e->physics().gravity.y);
}

float Buoyancy2D::Level(float worldX) const {
  if (const Water2D* w = surface.get()) return w->SurfaceY(worldX);
  // Half the size plus the offset is the box's top right corner in local space; its world height
  // serves for every x.
  Vec2 half = myBoxCollider ? myBoxCollider->size * 0.5f + myBoxCollider->offset : Vec2{0, 0};
  return transform().TransformPoint({half.x, half.y, 0}).y;
}

float Buoyancy2D::Lift(Vec2 area, float bodyY, float level, float mass) const {
  if (area.y <= 0 || mass <= 0) return 0;
  // The share of the box's height below the level: height 1 centred at 0 with the level at 0.25
  // gives 0.75. Clamping stops the lift growing once the box is fully under, and keeps it at zero
  // above the water.
  float k = std::clamp((level - (bodyY - area.y * 0.5f)) / area.y, 0.0f, 1.0f);
  return k * buoyancyFactor * (area.x * area.y) / mass * gravity;
}

// The three lists share one index, so an entry must leave all of them together.
void Buoyancy2D::Remove(size_t i) {
  rigidbodiesUnderWater.erase(rigidbodiesUnderWater.begin() + long(i));
  transformsUnderWater.erase(transformsUnderWater.begin() + long(i));
  floatingObjectUnderWater.erase(floatingObjectUnderWater.begin() + long(i));
}

void Buoyancy2D::FixedUpdate() {
  // Runs from the back so that removing an entry does not shift those still to be visited.
  for (size_t i = rigidbodiesUnderWater.size(); i-- > 0;) {
    Rigidbody2D* rb = rigidbodiesUnderWater[i].get();
    GameObject* o = transformsUnderWater[i].get();
    FloatingObject* f = floatingObjectUnderWater[i].get();
    // A body removed without an exit (its object destroyed mid-step) leaves no entry behind.
    if (!rb || !o || !f) {
      Remove(i);
      continue;
    }
    Vec2 at = o->transform.position().xy();
    float m = rb->mass;
    Vec2 v = rb->velocity();
    Vec2 lift{0, Lift({f->floatingArea.x, f->floatingArea.y}, at.y, Level(at.x), m)};
    Vec2 drag = v * (-dragCoefficent * m);
    rb->AddForce(lift + drag);
    float w = rb->angularVelocity() * kDeg2Rad;
    // Squaring loses the sign of the spin, so w / |w| restores it; the threshold avoids dividing
    // zero by zero.
    if (std::fabs(w) > 1e-6f) rb->AddTorque(-(w / std::fabs(w)) * w * w * angularDragCoefficent);
  }
}

void Buoyancy2D::OnTriggerEnter2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  auto* f = o.GetComponent<FloatingObject>();
  // The FloatingObject must sit on the collider's own object, while the body may be attached
  // elsewhere.
  Rigidbody2D* rb = other.attachedRigidbody();
  if (!f || !rb) return;
  for (auto& r : rigidbodiesUnderWater)
    if (r.get() == rb) return;  // a second collider of a body already inside
  rigidbodiesUnderWater.emplace_back(rb);
  transformsUnderWater.emplace_back(&o);
  floatingObjectUnderWater.emplace_back(f);
}

void Buoyancy2D::OnTriggerExit2D(Collider2D& other) {
  Rigidbody2D* rb = other.attachedRigidbody();
  for (size_t i = 0; i < rigidbodiesUnderWater.size(); ++i)
    if (rigidbodiesUnderWater[i].get() == rb || transformsUnderWater[i].get() == &other.gameObject()) {
      Remove(i);
      return;
    }
}

void Buoyancy2D::Register(Module& m) {
  m.Type<Buoyancy2D>("Buoyancy2D")
      .Field("dragCoefficent", &Buoyancy2D::dragCoefficent)
      .Field("angularDragCoefficent", &Buoyancy2D::angularDragCoefficent)
      .Field("buoyancyFactor", &Buoyancy2D::buoyancyFactor)
      .Field("surface", &Buoyancy2D::surface);
}

}  // namespace pg
