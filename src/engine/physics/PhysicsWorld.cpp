#include "PhysicsWorld.h"

#include "Collider2D.h"
#include "Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>

namespace eng {
namespace {
PhysicsWorld* g_physics = nullptr;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2BodyType TypeOf(const std::string& bodyType) {
  return bodyType == "Static" ? b2_staticBody : bodyType == "Kinematic" ? b2_kinematicBody : b2_dynamicBody;
}

bool PoseDiffers(const b2Transform& t, Vec2 p, float angleRad) {
  float da = std::remainder(t.q.GetAngle() - angleRad, 2 * kPi);
  return std::abs(t.p.x - p.x) > 1e-5f || std::abs(t.p.y - p.y) > 1e-5f || std::abs(da) > 1e-5f;
}
}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

class ContactBridge : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactBridge(PhysicsWorld& w) : w_(w) {}
  void BeginContact(b2Contact* c) override { w_.BeginContact(c); }
  void EndContact(b2Contact* c) override { w_.EndContact(c); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    if (&ca->gameObject() == &cb->gameObject()) return false;
    return Layers::Collide(ca->gameObject().layer, cb->gameObject().layer);
  }

 private:
  PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  bridge_ = std::make_unique<ContactBridge>(*this);
  world_->SetContactListener(bridge_.get());
  world_->SetContactFilter(bridge_.get());
  g_physics = this;
}

PhysicsWorld::~PhysicsWorld() {
  world_->SetContactListener(nullptr);
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->registered_ = false;
  }
  for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
  if (g_physics == this) g_physics = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_physics; }
void PhysicsWorld::MakeCurrent() { g_physics = this; }

void PhysicsWorld::Register(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  colliders_.push_back(c);
  needsSync_ = true;
}

void PhysicsWorld::Unregister(Collider2D* c) {
  DestroyFixtures(c);
  if (!c->registered_) return;
  c->registered_ = false;
  std::erase(colliders_, c);
}

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
  b2Body* body = c->ownBody_ ? c->ownBody_ : (c->attached_ ? c->attached_->body_ : nullptr);
  if (body)
    for (b2Fixture* f : c->fixtures_) body->DestroyFixture(f);  // ends contacts through EndContact
  c->fixtures_.clear();
  if (c->ownBody_) world_->DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  c->attached_ = nullptr;
  needsSync_ = true;
}

b2Body* PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
  if (rb->body_) return rb->body_;
  // An object being torn down must not grow a new body from a callback of its own teardown.
  if (!rb->gameObject().activeInHierarchy() || rb->gameObject().destroyRequested()) return nullptr;
  b2BodyDef def;
  def.type = TypeOf(rb->bodyType);
  Vec3 p = rb->transform().position();
  def.position.Set(p.x, p.y);
  def.angle = rb->transform().angleZ() * kDeg2Rad;
  def.linearDamping = rb->drag;
  def.angularDamping = rb->angularDrag;
  def.gravityScale = rb->gravityScale;
  def.fixedRotation = rb->freezeRotation;
  def.bullet = rb->isBullet;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world_->CreateBody(&def);
  bodies_.push_back(rb);
  // Box2D gives a dynamic body no mass until a fixture comes; forces before that would be lost.
  ApplyMass(rb);
  // Colliders below it now belong to this body.
  for (Collider2D* c : colliders_)
    if (c->gameObject().activeInHierarchy() && c->GetComponentInParentBody() == rb) DestroyFixtures(c);
  Sync();
  return rb->body_;
}

void PhysicsWorld::DestroyBody(Rigidbody2D* rb) {
  if (!rb->body_) return;
  b2Body* b = rb->body_;
  rb->body_ = nullptr;
  std::erase(bodies_, rb);
  // Colliders stay attached while Box2D ends their contacts, so the body's object hears the exits too.
  world_->DestroyBody(b);
  for (Collider2D* c : colliders_)
    if (c->attached_ == rb) {
      c->fixtures_.clear();
      c->attached_ = nullptr;
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D* rb) {
  b2Body* body = rb->body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // The fixtures give the shape of the inertia; the Rigidbody2D gives the mass.
  b2MassData md;
  body->ResetMassData();
  body->GetMassData(&md);
  float m = std::max(rb->mass, 1e-4f);
  md.I = md.mass > 0 ? md.I * (m / md.mass) : md.I;
  md.mass = m;
  body->SetMassData(&md);
}

void PhysicsWorld::ApplySettings(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (!b || world_->IsLocked()) return;
  bool changed = false;
  auto set = [&](auto current, auto wanted, auto apply) {
    if (current != wanted) {
      apply(wanted);
      changed = true;
    }
  };
  b2BodyType type = TypeOf(rb->bodyType);
  set(b->GetType(), type, [&](b2BodyType t) { b->SetType(t); });
  set(b->GetGravityScale(), rb->gravityScale, [&](float v) { b->SetGravityScale(v); });
  set(b->GetLinearDamping(), rb->drag, [&](float v) { b->SetLinearDamping(v); });
  set(b->GetAngularDamping(), rb->angularDrag, [&](float v) { b->SetAngularDamping(v); });
  set(b->IsFixedRotation(), rb->freezeRotation, [&](bool v) { b->SetFixedRotation(v); });
  set(b->IsBullet(), rb->isBullet, [&](bool v) { b->SetBullet(v); });
  if (type == b2_dynamicBody && b->GetMass() != std::max(rb->mass, 1e-4f)) {
    ApplyMass(rb);
    changed = true;
  }
  // A sleeping body would not notice, say, gravity coming back.
  if (changed) b->SetAwake(true);
}

void PhysicsWorld::Teleport(b2Body* body, Vec2 p, float angleRad) {
  body->SetTransform({p.x, p.y}, angleRad);
  // Box2D leaves a moved body asleep, and a pair of sleeping bodies never updates its contacts.
  if (body->GetType() != b2_staticBody) {
    body->SetAwake(true);
    return;
  }
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, body->GetTransform(), i);
      world_->QueryAABB(&waker, box);
    }
}

void PhysicsWorld::AttachCollider(Collider2D* c) {
  Rigidbody2D* rb = c->GetComponentInParentBody();
  b2Body* body = nullptr;
  const Transform& bodyFrame = rb ? rb->transform() : c->transform();
  if (rb) {
    body = EnsureBody(rb);
    if (!c->fixtures_.empty()) return;  // EnsureBody's own sync attached it
  }
  if (!body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    Vec3 p = c->transform().position();
    def.position.Set(p.x, p.y);
    def.angle = c->transform().angleZ() * kDeg2Rad;
    c->ownBody_ = world_->CreateBody(&def);
    body = c->ownBody_;
  }
  c->attached_ = rb;
  Vec3 scale = c->transform().lossyScale();
  c->builtScale_ = scale;
  c->builtHash_ = c->ShapeHash();
  // Collider-local point -> world -> body frame.
  Vec3 bp = bodyFrame.position();
  float ba = bodyFrame.angleZ() * kDeg2Rad;
  const Transform& ct = c->transform();
  auto toBody = [&](Vec2 local) {
    Vec3 w = ct.TransformPoint({local.x, local.y, 0});
    return Vec2{w.x - bp.x, w.y - bp.y}.Rotated(-ba);
  };
  std::vector<std::unique_ptr<b2Shape>> shapes;
  c->BuildShapes(toBody, std::max(std::abs(scale.x), std::abs(scale.y)), shapes);
  for (auto& s : shapes) {
    b2FixtureDef fd;
    fd.shape = s.get();
    fd.isSensor = c->isTrigger;
    fd.friction = c->friction;
    fd.restitution = c->bounciness;
    fd.density = c->density;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixtures_.push_back(body->CreateFixture(&fd));
  }
  if (rb) ApplyMass(rb);
}

void PhysicsWorld::Sync() {
  if (!needsSync_ || world_->IsLocked()) return;
  needsSync_ = false;
  bool waiting = false;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (!c->fixtures_.empty() || !c->gameObject().activeInHierarchy()) continue;
    AttachCollider(c);
    // No shape yet (an outline whose points come later): tried again at the next sync.
    waiting = waiting || c->fixtures_.empty();
  }
  needsSync_ = needsSync_ || waiting;
}

void PhysicsWorld::RebuildIfChanged(Collider2D* c) {
  Vec3 s = c->transform().lossyScale();
  if (std::abs(s.x - c->builtScale_.x) > 1e-5f || std::abs(s.y - c->builtScale_.y) > 1e-5f ||
      c->ShapeHash() != c->builtHash_) {
    DestroyFixtures(c);
    AttachCollider(c);
  }
}

void PhysicsWorld::PushTransforms() {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    ApplySettings(rb);
    Vec3 p = rb->transform().position();
    float a = rb->transform().angleZ() * kDeg2Rad;
    if (PoseDiffers(rb->body_->GetTransform(), p.xy(), a)) Teleport(rb->body_, p.xy(), a);
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->fixtures_.empty()) continue;
    RebuildIfChanged(c);
    if (c->ownBody_) {
      Vec3 p = c->transform().position();
      float a = c->transform().angleZ() * kDeg2Rad;
      if (PoseDiffers(c->ownBody_->GetTransform(), p.xy(), a)) Teleport(c->ownBody_, p.xy(), a);
    }
  }
}

void PhysicsWorld::PullTransforms() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
    Transform& t = rb->transform();
    Vec3 old = t.position();
    t.SetPosition({b->GetPosition().x, b->GetPosition().y, old.z});
    if (!rb->freezeRotation) t.SetRotation(Quat::AboutZ(b->GetAngle() * kRad2Deg));
  }
}

void PhysicsWorld::Step(float dt) {
  Sync();
  world_->SetGravity({gravity.x, gravity.y});
  PushTransforms();
  stepping_ = true;
  auto t0 = std::chrono::steady_clock::now();
  world_->Step(dt, 8, 3);
  solverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  stepping_ = false;
  PullTransforms();
  // Stays for contacts whose enter was delivered and that still touch.
  for (auto& [key, rec] : active_) {
    if (!rec.heard) continue;
    if (!rec.trigger) {
      for (b2ContactEdge* e = key.first->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (MakeKey(c->GetFixtureA(), c->GetFixtureB()) == key) {
          FillCollision(c, rec);
          break;
        }
      }
    }
    events_.push_back({Event::Stay, rec});
  }
  DispatchPending();
}

void PhysicsWorld::DispatchPending() {
  // Enters and exits in the order they happened, then stays; callbacks may queue more.
  std::vector<Event> events;
  events.swap(events_);
  std::stable_partition(events.begin(), events.end(), [](const Event& e) { return e.kind != Event::Stay; });
  for (const Event& e : events) Dispatch(e);
}

void PhysicsWorld::FillCollision(b2Contact* contact, ContactRecord& rec) {
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  int n = contact->GetManifold()->pointCount;
  bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == rec.a;
  Vec2 normalAB{wm.normal.x, wm.normal.y};  // from fixture A to fixture B
  if (!aIsFixtureA) normalAB = -normalAB;
  rec.forA.contacts.clear();
  rec.forB.contacts.clear();
  for (int i = 0; i < n; ++i) {
    Vec2 p{wm.points[i].x, wm.points[i].y};
    rec.forA.contacts.push_back({p, -normalAB});
    rec.forB.contacts.push_back({p, normalAB});
  }
  auto velAt = [](Collider2D* c, Vec2 p) {
    b2Body* b = c->attachedRigidbody() ? c->attachedRigidbody()->body() : nullptr;
    if (!b) return Vec2{};
    b2Vec2 v = b->GetLinearVelocityFromWorldPoint({p.x, p.y});
    return Vec2{v.x, v.y};
  };
  Vec2 at = n > 0 ? rec.forA.contacts[0].point : rec.a->transform().position().xy();
  Vec2 va = velAt(rec.a, at), vb = velAt(rec.b, at);
  rec.forA.relativeVelocity = vb - va;
  rec.forB.relativeVelocity = va - vb;
}

void PhysicsWorld::BeginContact(b2Contact* c) {
  Collider2D* a = ColliderOf(c->GetFixtureA());
  Collider2D* b = ColliderOf(c->GetFixtureB());
  if (!a || !b) return;
  Key key = MakeKey(c->GetFixtureA(), c->GetFixtureB());
  if (active_.count(key)) return;
  ContactRecord rec{key,
                    nextContactId_++,
                    a->gameObject().handle(),
                    b->gameObject().handle(),
                    a,
                    b,
                    c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()};
  rec.forA.collider = b;
  rec.forA.otherCollider = a;
  rec.forA.gameObject = &b->gameObject();
  rec.forA.rigidbody = b->attachedRigidbody();
  rec.forB.collider = a;
  rec.forB.otherCollider = b;
  rec.forB.gameObject = &a->gameObject();
  rec.forB.rigidbody = a->attachedRigidbody();
  if (!rec.trigger) FillCollision(c, rec);
  active_[key] = rec;
  events_.push_back({Event::Enter, rec});
}

void PhysicsWorld::EndContact(b2Contact* c) {
  auto it = active_.find(MakeKey(c->GetFixtureA(), c->GetFixtureB()));
  if (it == active_.end()) return;
  ContactRecord rec = it->second;
  active_.erase(it);
  // A pair whose enter was never delivered ends unheard: drop both events.
  if (!rec.heard) {
    std::erase_if(events_, [&](const Event& e) { return e.kind == Event::Enter && e.rec.id == rec.id; });
    return;
  }
  Event ev{Event::Exit, rec};
  if (stepping_)
    events_.push_back(ev);
  else
    Dispatch(ev);  // outside the step (deactivation, destruction): both parties still exist now
}

void PhysicsWorld::Dispatch(const Event& e) {
  auto sendTo = [&](Handle h, Collider2D* self, Collider2D* other, const Collision2D& col) {
    GameObject* o = Resolve(h);
    if (!o || o->destroyRequested()) return;
    if (e.kind != Event::Exit && !o->activeInHierarchy()) return;
    std::vector<GameObject*> targets{o};
    if (Rigidbody2D* rb = self->attachedRigidbody();
        rb && &rb->gameObject() != o && !rb->gameObject().destroyRequested())
      targets.push_back(&rb->gameObject());
    for (GameObject* t : targets) {
      Handle th = t->handle();
      for (size_t i = 0; i < t->behaviours().size(); ++i) {
        if (!Resolve(th)) return;
        Behaviour* b = t->behaviours()[i].get();
        if (e.kind == Event::Exit ? !b->awake() : !b->isActiveAndEnabled()) continue;
        if (e.rec.trigger) {
          if (e.kind == Event::Enter)
            b->OnTriggerEnter2D(*other);
          else if (e.kind == Event::Stay)
            b->OnTriggerStay2D(*other);
          else
            b->OnTriggerExit2D(*other);
        } else {
          if (e.kind == Event::Enter)
            b->OnCollisionEnter2D(col);
          else if (e.kind == Event::Stay)
            b->OnCollisionStay2D(col);
          else
            b->OnCollisionExit2D(col);
        }
      }
    }
  };
  // An enter or stay queued behind a callback that ended the same contact is stale.
  if (e.kind != Event::Exit) {
    auto it = active_.find(e.rec.key);
    if (it == active_.end() || it->second.id != e.rec.id) return;
    it->second.heard = true;
  }
  // The other party must still exist to be handed over.
  bool aAlive = Resolve(e.rec.objA) != nullptr, bAlive = Resolve(e.rec.objB) != nullptr;
  if (aAlive && bAlive) {
    sendTo(e.rec.objA, e.rec.a, e.rec.b, e.rec.forA);
    if (Resolve(e.rec.objB) && Resolve(e.rec.objA)) sendTo(e.rec.objB, e.rec.b, e.rec.a, e.rec.forB);
  }
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                   const GameObject* ignore) {
  auto all = RaycastAll(origin, direction, distance, mask, ignore);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                                   const GameObject* ignore) {
  Sync();
  std::vector<RaycastHit2D> hits;
  Vec2 d = direction.Normalized();
  if (d.SqrLength() == 0 || distance <= 0) return hits;
  distance = std::min(distance, 1e5f);
  struct Cb : b2RayCastCallback {
    std::vector<RaycastHit2D>* hits;
    uint32_t mask;
    const GameObject* ignore;
    bool triggers;
    float length;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      Collider2D* c = ColliderOf(f);
      if (!c) return -1;
      GameObject& o = c->gameObject();
      if (ignore && (&o == ignore || (c->attachedRigidbody() && &c->attachedRigidbody()->gameObject() == ignore)))
        return -1;
      if (!((mask >> o.layer) & 1u)) return -1;
      if (f->IsSensor() && !triggers) return -1;
      hits->push_back({c, {p.x, p.y}, {n.x, n.y}, fraction * length, fraction});
      return 1;  // keep going: every hit, sorted below
    }
  } cb;
  cb.hits = &hits;
  cb.mask = mask;
  cb.ignore = ignore;
  cb.triggers = queriesHitTriggers;
  cb.length = distance;
  b2Vec2 p1{origin.x, origin.y}, p2{origin.x + d.x * distance, origin.y + d.y * distance};
  world_->RayCast(&cb, p1, p2);
  std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  // A chain or a fan of shapes can be crossed more than once; a collider counts once, at its nearest hit.
  std::vector<RaycastHit2D> unique;
  for (auto& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask, bool sorted) {
  Sync();
  struct Cb : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } cb;
  b2AABB box;
  box.lowerBound = {centre.x - radius, centre.y - radius};
  box.upperBound = {centre.x + radius, centre.y + radius};
  world_->QueryAABB(&cb, box);
  b2CircleShape probe;
  probe.m_radius = radius;
  b2Transform at;
  at.Set({centre.x, centre.y}, 0);
  std::vector<std::pair<float, Collider2D*>> out;
  for (b2Fixture* f : cb.found) {
    Collider2D* c = ColliderOf(f);
    if (!c || !((mask >> c->gameObject().layer) & 1u)) continue;
    if (f->IsSensor() && !queriesHitTriggers) continue;
    bool overlap = false;
    for (int child = 0; child < f->GetShape()->GetChildCount() && !overlap; ++child)
      overlap = b2TestOverlap(f->GetShape(), child, &probe, 0, f->GetBody()->GetTransform(), at);
    if (!overlap) continue;
    if (std::any_of(out.begin(), out.end(), [&](auto& e) { return e.second == c; })) continue;
    out.push_back({Vec2::Distance(c->transform().position().xy(), centre), c});
  }
  if (sorted) std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Collider2D*> res;
  for (auto& e : out) res.push_back(e.second);
  return res;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 p, uint32_t mask) {
  auto all = OverlapCircleAll(p, 1e-4f, mask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 o, Vec2 d, float dist, uint32_t mask, const GameObject* ignore) {
  auto* w = PhysicsWorld::Current();
  return w ? w->Raycast(o, d, dist, mask, ignore) : RaycastHit2D{};
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 o, Vec2 d, float dist, uint32_t mask, const GameObject* ignore) {
  auto* w = PhysicsWorld::Current();
  return w ? w->RaycastAll(o, d, dist, mask, ignore) : std::vector<RaycastHit2D>{};
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 c, float r, uint32_t mask) {
  auto* w = PhysicsWorld::Current();
  return w ? w->OverlapCircleAll(c, r, mask, false) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapCircle(Vec2 c, float r, uint32_t mask) {
  auto all = OverlapCircleAll(c, r, mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
