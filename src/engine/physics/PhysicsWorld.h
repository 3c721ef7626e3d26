#pragma once
// The Box2D world of the running scene: bodies, fixtures, the step, contact dispatch and queries.

#include "Collision2D.h"

#include "engine/core/core.h"

#include <memory>
#include <unordered_map>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace eng {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  static PhysicsWorld* Current();
  void MakeCurrent();

  Vec2 gravity{0, -9.81f};
  bool queriesHitTriggers = true;

  // One step of `dt` seconds: pushes moved transforms to bodies, steps Box2D, writes bodies back
  // to transforms, then dispatches the step's contacts to both parties.
  void Step(float dt);
  // Seconds spent inside Box2D's own step so far (benchmarks read it).
  double solverSeconds() const { return solverSeconds_; }
  // Creates bodies and fixtures for colliders activated since the last step.
  void Sync();
  // Sends queued exits (from deactivation or destruction) now.
  void DispatchPending();

  // The nearest hit: Box2D clips the ray at each accepted hit, so farther shapes are never tested.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, const GameObject* ignore);
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                       const GameObject* ignore);
  // Every hit, nearest first, each collider once, into `out` (cleared first; no allocation once it has grown).
  void RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, const GameObject* ignore,
                  std::vector<RaycastHit2D>& out);
  // Colliders overlapping a circle; sorted nearest first when `sorted`.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, bool sorted = false);
  // The same into `out` (cleared first; no allocation once it has grown).
  void OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, bool sorted, std::vector<Collider2D*>& out);
  // The first collider overlapping the circle, as OverlapCircleAll would list it first.
  Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask);
  Collider2D* OverlapPoint(Vec2 p, uint32_t layerMask);

  b2World& box2d() { return *world_; }

  // Used by the components.
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  b2Body* EnsureBody(Rigidbody2D* rb);
  void DestroyBody(Rigidbody2D* rb);
  // Brings the body in line with the Rigidbody2D's fields (type, mass, drags, gravity scale, flags).
  void ApplySettings(Rigidbody2D* rb);
  // Moves a body at once and wakes what it may now touch.
  void Teleport(b2Body* body, Vec2 position, float angleRad);
  void BeginContact(b2Contact* c);
  void EndContact(b2Contact* c);

 private:
  using Key = std::pair<b2Fixture*, b2Fixture*>;
  struct KeyHash {
    size_t operator()(const Key& k) const {
      auto a = reinterpret_cast<uintptr_t>(k.first), b = reinterpret_cast<uintptr_t>(k.second);
      return size_t((a * 0x9E3779B97F4A7C15ull) ^ (b + 0x7F4A7C15ull + (a << 6) + (a >> 2)));
    }
  };
  using PairKey = std::pair<const Collider2D*, const Collider2D*>;
  struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
      return KeyHash{}({reinterpret_cast<b2Fixture*>(const_cast<Collider2D*>(k.first)),
                        reinterpret_cast<b2Fixture*>(const_cast<Collider2D*>(k.second))});
    }
  };
  // One touch of two colliders, from the first of their shapes' Box2D contacts beginning to the
  // last one ending (a capsule or a split polygon is several shapes but one collider), in a slot of
  // contacts_; plain data, no heap.
  struct ContactRecord {
    PairKey key{};
    uint64_t id = 0;  // tells a contact from a later one in the same slot or between the same colliders
    b2Contact* contact = nullptr;  // one of Box2D's touching contacts of the pair, valid until its end
    uint32_t shapes = 0;           // Box2D contacts of the pair that touch now
    Handle objA, objB;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    bool heard = false;  // its enter was delivered
    bool ended = false;  // Box2D ended it; the slot is freed once its exit went out
    bool live = false;
    uint32_t listeners = 0;  // hooks of both parties and their bodies (GameObject::phases)
    uint64_t listenersEpoch = 0;
    Collision2D forA, forB;  // solid contacts only
  };
  struct Event {
    enum Kind : uint8_t { Enter, Stay, Exit } kind;
    uint32_t slot;
    uint64_t id;
  };

  void AttachCollider(Collider2D* c);
  void RebuildIfChanged(Collider2D* c);
  void PushTransforms();
  void PullTransforms();
  void ApplyMass(Rigidbody2D* rb);
  void FillCollision(b2Contact* contact, ContactRecord& rec);
  // Whether either party (or the body it belongs to) has a behaviour with this hook.
  static bool Hears(ContactRecord& rec, uint32_t phaseBit);
  void Dispatch(const Event& e);
  void FreeSlot(uint32_t slot);
  static Key MakeKey(b2Fixture* a, b2Fixture* b) { return a < b ? Key{a, b} : Key{b, a}; }
  static PairKey MakePairKey(const Collider2D* a, const Collider2D* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
  // Another touching Box2D contact between the record's two colliders than `except`, or null.
  static b2Contact* OtherShapeContact(const ContactRecord& rec, const b2Contact* except);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<class ContactBridge> bridge_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<ContactRecord> contacts_;  // slots; stays go out in slot order
  std::vector<uint32_t> freeSlots_;
  std::unordered_map<Key, uint32_t, KeyHash> active_;  // live, not yet ended contacts by fixture pair
  std::unordered_map<PairKey, uint32_t, PairKeyHash> pairs_;  // the slot of each touching collider pair
  std::vector<Event> events_, dispatching_;
  std::vector<std::pair<float, Collider2D*>> overlapScratch_;
  std::vector<RaycastHit2D> hitScratch_;
  std::vector<Collider2D*> firstScratch_;
  double solverSeconds_ = 0;
  uint64_t nextContactId_ = 1;
  uint64_t queryMark_ = 0;  // counts overlap queries, to list a collider once per query
  bool stepping_ = false;
  bool needsSync_ = false;  // a collider is waiting for its fixtures
};

// Static facade over the running scene's physics, named as game code expects.
struct Physics2D {
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f, uint32_t layerMask = Layers::kAll,
                              const GameObject* ignore = nullptr);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                              uint32_t layerMask = Layers::kAll, const GameObject* ignore = nullptr);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask = Layers::kAll);
  static Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = Layers::kAll);
  // Without allocation once `out` has grown.
  static void RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, const GameObject* ignore,
                         std::vector<RaycastHit2D>& out);
  static void OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
};

// Registers Rigidbody2D and the collider types with the type registry.
void RegisterPhysicsTypes();

}  // namespace eng
