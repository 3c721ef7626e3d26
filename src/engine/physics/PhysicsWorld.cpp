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
  if (c->attached_ && !c->fixtures_.empty()) c->attached_->settingsDirty_ = true;  // Box2D reset its mass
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
  def.type = b2BodyType(rb->TypeCode());
  Vec3 p = rb->transform().position();
  def.position.Set(p.x, p.y);
  def.angle = rb->transform().angleZ() * kDeg2Rad;
  // Box2D asserts on negative damping; a scene may well write one.
  def.linearDamping = std::max(0.0f, rb->drag);
  def.angularDamping = std::max(0.0f, rb->angularDrag);
  def.gravityScale = rb->gravityScale;
  def.fixedRotation = rb->freezeRotation;
  def.bullet = rb->isBullet;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world_->CreateBody(&def);
  rb->settingsDirty_ = true;
  rb->pushedVersion_ = 0;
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
  if (!b || world_->IsLocked() || !rb->SettingsChanged()) return;
  rb->applied_ = {rb->TypeCode(), rb->mass, rb->drag, rb->angularDrag, rb->gravityScale, rb->freezeRotation,
                  rb->isBullet};
  rb->settingsDirty_ = false;
  bool changed = false;
  auto set = [&](auto current, auto wanted, auto apply) {
    if (current != wanted) {
      apply(wanted);
      changed = true;
    }
  };
  b2BodyType type = b2BodyType(rb->applied_.type);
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
  c->pushedVersion_ = 0;  // the next push looks again, whichever version it now follows
  Vec3 scale = c->transform().lossyScale();
  c->builtScale_ = scale;
  c->KeepShape();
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
  if (rb) {
    ApplyMass(rb);
    rb->settingsDirty_ = true;  // a fixture resets Box2D's mass; the next check sees it again
  }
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
  uint64_t v = c->PushVersion();
  bool moved = v != c->pushedVersion_;
  c->pushedVersion_ = v;
  if (moved) {
    Vec3 s = c->transform().lossyScale();
    if (std::abs(s.x - c->builtScale_.x) > 1e-5f || std::abs(s.y - c->builtScale_.y) > 1e-5f) {
      DestroyFixtures(c);
      AttachCollider(c);
      return;
    }
  }
  if (c->ShapeChanged()) {
    DestroyFixtures(c);
    AttachCollider(c);
    return;
  }
  if (moved && c->ownBody_) {
    Vec3 p = c->transform().position();
    float a = c->transform().angleZ() * kDeg2Rad;
    if (PoseDiffers(c->ownBody_->GetTransform(), p.xy(), a)) Teleport(c->ownBody_, p.xy(), a);
  }
}

void PhysicsWorld::PushTransforms() {
  // Game code ran since the last push: every transform is worth one fresh look.
  Transform::NewLook();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    if (rb->SettingsChanged()) ApplySettings(rb);
    // Only a transform that game code moved since the body last agreed with it is pushed.
    uint64_t v = rb->transform().chainVersion();
    if (v != rb->pushedVersion_) {
      rb->pushedVersion_ = v;
      Vec3 p = rb->transform().position();
      float a = rb->transform().angleZ() * kDeg2Rad;
      if (PoseDiffers(rb->body_->GetTransform(), p.xy(), a)) Teleport(rb->body_, p.xy(), a);
    }
    rb->awakeBeforeStep_ = rb->body_->IsAwake();
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->fixtures_.empty()) continue;
    // The usual case, without a call: nothing it follows changed and no shape field changed.
    if (c->PushVersion() == c->pushedVersion_ && !c->ShapeChanged()) continue;
    RebuildIfChanged(c);
  }
}

void PhysicsWorld::PullTransforms() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (b->GetType() == b2_staticBody) continue;
    if (!b->IsAwake()) {
      // The step that put it to sleep moved it without its transform following: the next push
      // compares the two again, as every push once did.
      if (rb->awakeBeforeStep_) rb->pushedVersion_ = 0;
      continue;
    }
    Transform& t = rb->transform();
    Vec3 old = t.position();
    t.SetPosition({b->GetPosition().x, b->GetPosition().y, old.z});
    if (!rb->freezeRotation) t.SetRotation(Quat::AboutZ(b->GetAngle() * kRad2Deg));
    // The body set this pose: it is not a move to push back.
    rb->pushedVersion_ = t.chainVersion();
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
  // Stays for contacts whose enter was delivered and that still touch, where someone listens.
  const uint64_t epoch = GameObject::phasesEpoch();
  for (uint32_t slot = 0; slot < contacts_.size(); ++slot) {
    ContactRecord& rec = contacts_[slot];
    if (!rec.live || rec.ended || !rec.heard) continue;
    const uint32_t stay = rec.trigger ? kPhaseTriggerStay : kPhaseCollisionStay;
    // Who listens is known until a behaviour is attached somewhere: most records are passed over here.
    if (rec.listenersEpoch == epoch ? !(rec.listeners & stay) : !Hears(rec, stay)) continue;
    if (!rec.trigger) FillCollision(rec.contact, rec);
    events_.push_back({Event::Stay, slot, rec.id});
  }
  DispatchPending();
}

void PhysicsWorld::DispatchPending() {
  // Enters and exits in the order they happened, then stays; callbacks may queue more.
  std::vector<Event> events;
  events.swap(events_);
  events_.swap(dispatching_);  // the spare buffer takes the callbacks' events, without allocating
  events_.clear();
  for (const Event& e : events)
    if (e.kind != Event::Stay) Dispatch(e);
  for (const Event& e : events)
    if (e.kind == Event::Stay) Dispatch(e);
  events.clear();
  dispatching_.swap(events);
}

bool PhysicsWorld::Hears(ContactRecord& rec, uint32_t bit) {
  // Who listens changes only when a behaviour is attached somewhere: worked out again only then.
  if (rec.listenersEpoch != GameObject::phasesEpoch()) {
    auto of = [](Handle h, Collider2D* c) -> uint32_t {
      GameObject* o = Resolve(h);
      if (!o) return 0;
      Rigidbody2D* rb = c->attachedRigidbody();
      return o->phases() | (rb ? rb->gameObject().phases() : 0);
    };
    rec.listeners = of(rec.objA, rec.a) | of(rec.objB, rec.b);
    rec.listenersEpoch = GameObject::phasesEpoch();
  }
  return rec.listeners & bit;
}

void PhysicsWorld::FreeSlot(uint32_t slot) {
  contacts_[slot].live = false;
  freeSlots_.push_back(slot);
}

b2Contact* PhysicsWorld::OtherShapeContact(const ContactRecord& rec, const b2Contact* except) {
  // The shapes of one collider share a body: its contact list holds every contact of the pair.
  if (rec.a->fixtures_.empty()) return nullptr;
  for (b2ContactEdge* e = rec.a->fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* k = e->contact;
    if (k == except || !k->IsTouching()) continue;
    Collider2D* x = ColliderOf(k->GetFixtureA());
    Collider2D* y = ColliderOf(k->GetFixtureB());
    if ((x == rec.a && y == rec.b) || (x == rec.b && y == rec.a)) return k;
  }
  return nullptr;
}

void PhysicsWorld::FillCollision(b2Contact* contact, ContactRecord& rec) {
  if (!contact) return;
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
    b2Body* b = c->attachedRigidbody() ? c->attachedRigidbody()->body_ : nullptr;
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
  auto [it, fresh] = active_.try_emplace(key, 0);
  if (!fresh) return;
  // Another shape of a collider pair that touches already: the same touch, no second enter.
  PairKey pair = MakePairKey(a, b);
  auto [pit, freshPair] = pairs_.try_emplace(pair, 0);
  if (!freshPair) {
    it->second = pit->second;
    ContactRecord& rec = contacts_[pit->second];
    ++rec.shapes;
    if (!rec.contact) rec.contact = c;
    return;
  }
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = uint32_t(contacts_.size());
    contacts_.emplace_back();
  }
  it->second = slot;
  pit->second = slot;
  ContactRecord& rec = contacts_[slot];
  rec = ContactRecord{};
  rec.key = pair;
  rec.id = nextContactId_++;
  rec.contact = c;
  rec.shapes = 1;
  rec.objA = a->gameObject().handle();
  rec.objB = b->gameObject().handle();
  rec.a = a;
  rec.b = b;
  rec.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
  rec.live = true;
  rec.forA.collider = b;
  rec.forA.otherCollider = a;
  rec.forA.gameObject = &b->gameObject();
  rec.forA.rigidbody = b->attachedRigidbody();
  rec.forB.collider = a;
  rec.forB.otherCollider = b;
  rec.forB.gameObject = &a->gameObject();
  rec.forB.rigidbody = a->attachedRigidbody();
  if (!rec.trigger) FillCollision(c, rec);
  events_.push_back({Event::Enter, slot, rec.id});
}

void PhysicsWorld::EndContact(b2Contact* c) {
  auto it = active_.find(MakeKey(c->GetFixtureA(), c->GetFixtureB()));
  if (it == active_.end()) return;
  uint32_t slot = it->second;
  active_.erase(it);
  ContactRecord& rec = contacts_[slot];
  if (rec.shapes > 1) {
    --rec.shapes;
    if (rec.contact == c) rec.contact = OtherShapeContact(rec, c);
    return;
  }
  rec.shapes = 0;
  pairs_.erase(rec.key);
  rec.contact = nullptr;
  // A pair whose enter was never delivered ends unheard: its queued enter goes stale with the slot.
  if (!rec.heard) {
    FreeSlot(slot);
    return;
  }
  rec.ended = true;
  Event ev{Event::Exit, slot, rec.id};
  if (stepping_)
    events_.push_back(ev);
  else {
    Dispatch(ev);  // outside the step (deactivation, destruction): both parties still exist now
    Transform::NewLook();  // its callbacks may have moved what a push already looked at
  }
}

void PhysicsWorld::Dispatch(const Event& e) {
  ContactRecord& slotRec = contacts_[e.slot];
  if (!slotRec.live || slotRec.id != e.id) return;  // an enter of a contact that ended unheard
  // An enter or stay queued behind a callback that ended the same contact is stale.
  if (e.kind != Event::Exit) {
    if (slotRec.ended) return;
    slotRec.heard = true;
  }
  // A copy: callbacks may begin contacts, which can move the slots.
  const ContactRecord rec = slotRec;
  if (e.kind == Event::Exit) FreeSlot(e.slot);
  uint32_t bit = rec.trigger ? (e.kind == Event::Enter  ? kPhaseTriggerEnter
                                : e.kind == Event::Stay ? kPhaseTriggerStay
                                                        : kPhaseTriggerExit)
                             : (e.kind == Event::Enter  ? kPhaseCollisionEnter
                                : e.kind == Event::Stay ? kPhaseCollisionStay
                                                        : kPhaseCollisionExit);
  auto sendTo = [&](Handle h, Collider2D* self, Collider2D* other, const Collision2D& col) {
    GameObject* o = Resolve(h);
    if (!o || o->destroyRequested()) return;
    if (e.kind != Event::Exit && !o->activeInHierarchy()) return;
    GameObject* targets[2] = {o, nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody();
        rb && &rb->gameObject() != o && !rb->gameObject().destroyRequested())
      targets[1] = &rb->gameObject();
    for (GameObject* t : targets) {
      if (!t || !(t->phases() & bit)) continue;
      Handle th = t->handle();
      bool called = false;
      for (size_t i = 0; i < t->behaviours().size(); ++i) {
        // Only a callback can have destroyed the object since the last look.
        if (called && !Resolve(th)) return;
        Behaviour* b = t->behaviours()[i].get();
        if (!(b->phases() & bit)) continue;
        if (e.kind == Event::Exit ? !b->awake() : !b->isActiveAndEnabled()) continue;
        called = true;
        switch (bit) {
          case kPhaseTriggerEnter:
            b->OnTriggerEnter2D(*other);
            break;
          case kPhaseTriggerStay:
            b->OnTriggerStay2D(*other);
            break;
          case kPhaseTriggerExit:
            b->OnTriggerExit2D(*other);
            break;
          case kPhaseCollisionEnter:
            b->OnCollisionEnter2D(col);
            break;
          case kPhaseCollisionStay:
            b->OnCollisionStay2D(col);
            break;
          default:
            b->OnCollisionExit2D(col);
            break;
        }
      }
    }
  };
  // The other party must still exist to be handed over.
  bool aAlive = Resolve(rec.objA) != nullptr, bAlive = Resolve(rec.objB) != nullptr;
  if (aAlive && bAlive) {
    sendTo(rec.objA, rec.a, rec.b, rec.forA);
    if (Resolve(rec.objB) && Resolve(rec.objA)) sendTo(rec.objB, rec.b, rec.a, rec.forB);
  }
}

namespace {
// Rays whose box is at most this wide and high (metres) walk the tree by box.
constexpr float kShortRay = 1.0f;

// The filter every ray cast applies: the caster's own colliders, the mask, triggers.
bool RayTakes(b2Fixture* f, Collider2D* c, uint32_t mask, const GameObject* ignore, bool triggers) {
  if (!c) return false;
  GameObject& o = c->gameObject();
  if (ignore && (&o == ignore || (c->attachedRigidbody() && &c->attachedRigidbody()->gameObject() == ignore)))
    return false;
  if (!((mask >> o.layer) & 1u)) return false;
  return !(f->IsSensor() && !triggers);
}

// Box2D's world ray cast, with the filter asked before each shape is tested rather than after its
// hit: a masked-out wall chain costs a tree visit, not a ray test per edge. `report(fixture, point,
// normal, fraction)` answers as b2RayCastCallback::ReportFixture does.
template <class Report>
void RayCastFiltered(const b2World& world, b2Vec2 p1, b2Vec2 p2, uint32_t mask, const GameObject* ignore,
                     bool triggers, Report&& report) {
  const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
  // One shape child: its hit answered as b2RayCastCallback::ReportFixture would, or the ray's reach
  // unchanged when it is filtered out or missed.
  struct Wrapper {
    const b2BroadPhase* bp;
    uint32_t mask;
    const GameObject* ignore;
    bool triggers;
    Report* report;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(bp->GetUserData(proxyId));
      b2Fixture* f = proxy->fixture;
      if (!RayTakes(f, ColliderOf(f), mask, ignore, triggers)) return input.maxFraction;
      b2RayCastOutput out;
      if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
      float fraction = out.fraction;
      b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
      return (*report)(f, point, out.normal, fraction);
    }
  } wrapper{&bp, mask, ignore, triggers, &report};
  b2RayCastInput input;
  input.p1 = p1;
  input.p2 = p2;
  input.maxFraction = 1.0f;
  // A short ray's box holds few tree nodes: walking the nodes that overlap it costs less than the
  // tree's ray walk, which tests each node against the ray's line. Both meet the shapes in the same
  // order, and a box the ray misses holds no shape it hits, so the hits are the same.
  if (std::abs(p2.x - p1.x) <= kShortRay && std::abs(p2.y - p1.y) <= kShortRay) {
    struct Box {
      Wrapper* wrapper;
      b2RayCastInput* input;
      // Box2D's ray walk does the same with the answer: 0 ends it, a positive value is the new reach.
      bool QueryCallback(int32 proxyId) {
        float value = wrapper->RayCastCallback(*input, proxyId);
        if (value == 0) return false;
        if (value > 0) input->maxFraction = value;
        return true;
      }
    } box{&wrapper, &input};
    b2AABB aabb;
    aabb.lowerBound = b2Min(p1, p2);
    aabb.upperBound = b2Max(p1, p2);
    bp.Query(&box, aabb);
    return;
  }
  bp.RayCast(&wrapper, input);
}
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                   const GameObject* ignore) {
  Sync();
  Vec2 d = direction.Normalized();
  if (d.SqrLength() == 0 || distance <= 0) return {};
  distance = std::min(distance, 1e5f);
  RaycastHit2D best;
  b2Vec2 p1{origin.x, origin.y}, p2{origin.x + d.x * distance, origin.y + d.y * distance};
  RayCastFiltered(*world_, p1, p2, mask, ignore, queriesHitTriggers,
                  [&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) {
                    // Ties keep the first reported, as a stable sort by fraction would.
                    if (!best || fraction < best.fraction)
                      best = {ColliderOf(f), {p.x, p.y}, {n.x, n.y}, fraction * distance, fraction};
                    return fraction;  // clips the ray: nothing beyond this hit can come first
                  });
  return best;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                                   const GameObject* ignore) {
  std::vector<RaycastHit2D> out;
  RaycastAll(origin, direction, distance, mask, ignore, out);
  return out;
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask, const GameObject* ignore,
                              std::vector<RaycastHit2D>& out) {
  Sync();
  out.clear();
  Vec2 d = direction.Normalized();
  if (d.SqrLength() == 0 || distance <= 0) return;
  distance = std::min(distance, 1e5f);
  std::vector<RaycastHit2D>& hits = hitScratch_;
  hits.clear();
  b2Vec2 p1{origin.x, origin.y}, p2{origin.x + d.x * distance, origin.y + d.y * distance};
  RayCastFiltered(*world_, p1, p2, mask, ignore, queriesHitTriggers,
                  [&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) {
                    hits.push_back({ColliderOf(f), {p.x, p.y}, {n.x, n.y}, fraction * distance, fraction});
                    return 1.0f;  // keep going: every hit, sorted below
                  });
  // Insertion sort: few hits, stable, and no buffer of its own.
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && hits[j].fraction < hits[j - 1].fraction; --j) std::swap(hits[j], hits[j - 1]);
  // A chain or a fan of shapes can be crossed more than once; a collider counts once, at its nearest hit.
  for (auto& h : hits)
    if (std::none_of(out.begin(), out.end(), [&](auto& u) { return u.collider == h.collider; })) out.push_back(h);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask, bool sorted) {
  std::vector<Collider2D*> out;
  OverlapCircleAll(centre, radius, mask, sorted, out);
  return out;
}

namespace {
// Whether a shape child overlaps the probe circle, as b2TestOverlap answers. A circle, or a shape
// whose fat box the probe misses, is answered by arithmetic unless it lies within a hair of the edge.
bool OverlapsProbe(const b2Fixture* f, int child, const b2CircleShape& probe, const b2Transform& at,
                   const b2AABB& fat) {
  const b2Shape* shape = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  b2Vec2 c = at.p;
  float r = probe.m_radius;
  float tol = 1e-4f * (1 + r);
  // The probe against the fat box (it holds the shape): clear of it by more than the tolerance, no overlap.
  float dx = std::max({fat.lowerBound.x - c.x, 0.0f, c.x - fat.upperBound.x});
  float dy = std::max({fat.lowerBound.y - c.y, 0.0f, c.y - fat.upperBound.y});
  if (dx * dx + dy * dy > (r + tol) * (r + tol)) return false;
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(shape);
    b2Vec2 d = b2Mul(xf, circle->m_p) - c;
    float reach = circle->m_radius + r;
    float d2 = d.LengthSquared();
    if (d2 > (reach + tol) * (reach + tol)) return false;
    if (reach > tol && d2 < (reach - tol) * (reach - tol)) return true;
  }
  return b2TestOverlap(shape, child, &probe, 0, xf, at);
}
}  // namespace

void PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask, bool sorted,
                                    std::vector<Collider2D*>& res) {
  Sync();
  res.clear();
  b2AABB box;
  box.lowerBound = {centre.x - radius, centre.y - radius};
  box.upperBound = {centre.x + radius, centre.y + radius};
  b2CircleShape probe;
  probe.m_radius = radius;
  b2Transform at;
  at.Set({centre.x, centre.y}, 0);
  auto& out = overlapScratch_;
  out.clear();
  const uint64_t mark = ++queryMark_;
  const b2BroadPhase& bp = world_->GetContactManager().m_broadPhase;
  // Each shape child of the box, in the broad phase's order; a fixture is answered for all its
  // children at its first child found, and a collider is listed once, where it first overlaps.
  struct Visit {
    const b2BroadPhase* bp;
    const b2CircleShape* probe;
    const b2Transform* at;
    uint32_t mask;
    bool triggers, sorted;
    uint64_t mark;
    Vec2 centre;
    std::vector<std::pair<float, Collider2D*>>* out;
    bool QueryCallback(int32 proxyId) {
      b2Fixture* f = static_cast<b2FixtureProxy*>(bp->GetUserData(proxyId))->fixture;
      Collider2D* c = ColliderOf(f);
      if (!c || c->queryMark_ == mark || !((mask >> c->gameObject().layer) & 1u)) return true;
      if (f->IsSensor() && !triggers) return true;
      bool overlap = false;
      for (int child = 0; child < f->GetShape()->GetChildCount() && !overlap; ++child)
        overlap = OverlapsProbe(f, child, *probe, *at, f->GetAABB(child));
      if (!overlap) return true;
      c->queryMark_ = mark;
      out->push_back({sorted ? Vec2::Distance(c->transform().position().xy(), centre) : 0.0f, c});
      return true;
    }
  } visit{&bp, &probe, &at, mask, queriesHitTriggers, sorted, mark, centre, &out};
  bp.Query(&visit, box);
  // Insertion sort: stable, and no buffer of its own.
  if (sorted)
    for (size_t i = 1; i < out.size(); ++i)
      for (size_t j = i; j > 0 && out[j].first < out[j - 1].first; --j) std::swap(out[j], out[j - 1]);
  for (auto& e : out) res.push_back(e.second);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t mask) {
  std::vector<Collider2D*>& first = firstScratch_;
  OverlapCircleAll(centre, radius, mask, false, first);
  return first.empty() ? nullptr : first.front();
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 p, uint32_t mask) { return OverlapCircle(p, 1e-4f, mask); }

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
  auto* w = PhysicsWorld::Current();
  return w ? w->OverlapCircle(c, r, mask) : nullptr;
}
void Physics2D::RaycastAll(Vec2 o, Vec2 d, float dist, uint32_t mask, const GameObject* ignore,
                           std::vector<RaycastHit2D>& out) {
  out.clear();
  if (auto* w = PhysicsWorld::Current()) w->RaycastAll(o, d, dist, mask, ignore, out);
}
void Physics2D::OverlapCircleAll(Vec2 c, float r, uint32_t mask, std::vector<Collider2D*>& out) {
  out.clear();
  if (auto* w = PhysicsWorld::Current()) w->OverlapCircleAll(c, r, mask, false, out);
}

}  // namespace eng
