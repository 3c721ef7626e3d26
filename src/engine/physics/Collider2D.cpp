/*
 * Turns the geometry of collider components into Box2D shapes and answers touch, bounds and
 * nearest-point queries from the fixtures in fixtures_. Enabling a collider registers it with the
 * current PhysicsWorld; disabling or destroying it unregisters it. Each BuildShapes maps local
 * points through toBody and appends to out, which may gain nothing when the geometry is
 * degenerate. ShapeHash condenses the parameters those shapes depend on, and KeepShape records
 * them.
 */
#include "Collider2D.h"

#include "Joint2D.h"
#include "PhysicsWorld.h"
#include "Rigidbody2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>

namespace eng {
namespace {
// FNV-1a over the bits of each value: cheap enough to run for every collider before every step.
void Mix(uint64_t& h, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  // Takes all 32 bits in one step, not byte by byte. Since bits are hashed, 0.0 and -0.0 give
  // different results although they compare equal.
  h = (h ^ bits) * 0x100000001B3ull;
}
void Mix(uint64_t& h, const std::vector<Vec2>& pts) {
  Mix(h, float(pts.size()));
  for (Vec2 p : pts) {
    Mix(h, p.x);
    Mix(h, p.y);
  }
}
}  // namespace

uint64_t Collider2D::ShapeHash() const {
  uint64_t h = 0xcbf29ce484222325ull;
  for (float v : {offset.x, offset.y, float(isTrigger), friction, bounciness, density}) Mix(h, v);
  return h;
}
uint64_t CapsuleCollider2D::ShapeHash() const {
  uint64_t h = Collider2D::ShapeHash();
  // Direction enters as the same yes/no test BuildShapes makes, so two strings that both mean
  // vertical hash alike.
  for (float v : {size.x, size.y, float(direction == "Horizontal")}) Mix(h, v);
  return h;
}
uint64_t OutlineDigest::Of(const std::vector<Vec2>& points) const {
  // The byte comparison with the last outline spares rehashing while nothing changes. valid_
  // covers the first call: an empty outline would otherwise match the still empty seen_ and return
  // a hash never computed.
  if (valid_ && seen_.size() == points.size() &&
      (points.empty() || std::memcmp(seen_.data(), points.data(), points.size() * sizeof(Vec2)) == 0))
    return hash_;
  seen_ = points;
  hash_ = 0xcbf29ce484222325ull;
  Mix(hash_, points);
  valid_ = true;
  return hash_;
}

uint64_t PolygonCollider2D::ShapeHash() const {
  uint64_t h = Collider2D::ShapeHash();
  h = (h ^ digest_.Of(points)) * 0x100000001B3ull;
  return h;
}
uint64_t EdgeCollider2D::ShapeHash() const {
  uint64_t h = Collider2D::ShapeHash();
  h = (h ^ digest_.Of(points)) * 0x100000001B3ull;
  Mix(h, float(loop));
  return h;
}

void Collider2D::KeepShape() {
  // Kind::Other is remembered as a hash; the other kinds store their words through ShapeWords.
  if (kind_ == Kind::Other)
    builtHash_ = ShapeHash();
  else
    ShapeWords(builtWords_);
}

// Searches this object first, then each ancestor up to the root. A disabled body is passed over,
// so an enabled one higher up can be found instead.
Rigidbody2D* Collider2D::GetComponentInParentBody() const {
  for (const GameObject* o = &gameObject(); o;
       o = o->transform.parent() ? &o->transform.parent()->gameObject() : nullptr)
    for (auto& b : o->behaviours())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(b.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

// With no current world the call is skipped, here and in the two methods below, so a collider can
// outlive the world.
void Collider2D::OnEnable() {
  if (auto* w = PhysicsWorld::Current()) w->Register(this);
}
void Collider2D::OnDisable() {
  if (auto* w = PhysicsWorld::Current()) w->Unregister(this);
}
void Collider2D::OnDestroy() {
  if (auto* w = PhysicsWorld::Current()) w->Unregister(this);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  for (b2Fixture* f : fixtures_)
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
      // The list belongs to the body and also holds contacts of its other fixtures, hence the
      // check below that f is one side. There is no Sync here: touching reflects the contacts as
      // Box2D last updated them.
      b2Contact* c = e->contact;
      if (!c->IsTouching()) continue;
      if ((c->GetFixtureA() == f || c->GetFixtureB() == f) &&
          (std::find(other.fixtures_.begin(), other.fixtures_.end(), c->GetFixtureA()) != other.fixtures_.end() ||
           std::find(other.fixtures_.begin(), other.fixtures_.end(), c->GetFixtureB()) != other.fixtures_.end()))
        return true;
    }
  return false;
}

void Collider2D::Bounds(Vec2& min, Vec2& max) const {
  if (auto* w = PhysicsWorld::Current()) w->Sync();
  // Without fixtures, both corners stay at the transform's position.
  min = max = transform().position().xy();
  bool first = true;
  for (b2Fixture* f : fixtures_)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
      // The first box replaces the starting point instead of growing it; otherwise a collider with
      // a large offset would have bounds stretched back to the transform.
      if (first) {
        min = {box.lowerBound.x, box.lowerBound.y};
        max = {box.upperBound.x, box.upperBound.y};
        first = false;
      } else {
        min = {std::min(min.x, box.lowerBound.x), std::min(min.y, box.lowerBound.y)};
        max = {std::max(max.x, box.upperBound.x), std::max(max.y, box.upperBound.y)};
      }
    }
}

Vec2 Collider2D::ClosestPoint(Vec2 p) const {
  if (auto* w = PhysicsWorld::Current()) w->Sync();
  // A circle of radius zero turns Box2D's shape-to-shape distance into a point query. useRadii
  // makes circles count with their full radius, not just their centre, and an empty cache means no
  // warm start.
  b2CircleShape probe;
  probe.m_radius = 0;
  b2Transform at;
  at.Set({p.x, p.y}, 0);
  Vec2 best = p;
  float bestD = 1e30f;
  for (b2Fixture* f : fixtures_)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2DistanceInput in;
      in.proxyA.Set(f->GetShape(), i);
      in.proxyB.Set(&probe, 0);
      in.transformA = f->GetBody()->GetTransform();
      in.transformB = at;
      in.useRadii = true;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      if (out.distance < bestD) {
        bestD = out.distance;
        // A point inside a shape is its own closest point. The distance is then 0, which no later
        // shape can undercut. With no fixtures, p is returned as well.
        best = out.distance <= 0 ? p : Vec2{out.pointA.x, out.pointA.y};
      }
    }
  return best;
}

void CircleCollider2D::BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
  auto s = std::make_unique<b2CircleShape>();
  Vec2 c = toBody(offset);
  s->m_p.Set(c.x, c.y);
  // The floor keeps the radius positive: radius 0.5 at scale 2 gives 1, while radius 0 gives
  // 0.001.
  s->m_radius = std::max(radius * scale, 1e-3f);
  out.push_back(std::move(s));
}

namespace {
void AddPolygon(const std::vector<Vec2>& pts, std::vector<std::unique_ptr<b2Shape>>& out) {
  if (pts.size() < 3) return;
  std::vector<b2Vec2> v;
  for (auto& p : pts) v.push_back({p.x, p.y});
  // Box2D asserts on degenerate outlines, so those are dropped here.
  auto area = [](const b2Vec2* q, size_t n) {
    // Shoelace formula; the absolute value makes either winding count. A unit square sums to 2,
    // giving area 1.
    float a = 0;
    for (size_t i = 0; i < n; ++i) a += b2Cross(q[i], q[(i + 1) % n]);
    return std::abs(a) * 0.5f;
  };
  // Box2D takes at most 8 convex vertices; larger outlines go in as fans from the first point.
  if (v.size() <= size_t(b2_maxPolygonVertices)) {
    if (area(v.data(), v.size()) < 1e-6f) return;
    auto s = std::make_unique<b2PolygonShape>();
    s->Set(v.data(), int(v.size()));
    out.push_back(std::move(s));
    return;
  }
  // Ten points give eight triangles, (0,1,2) to (0,8,9). The fan fills the outline exactly when it
  // is convex. A sliver is skipped alone, without dropping the rest.
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    b2Vec2 tri[3] = {v[0], v[i], v[i + 1]};
    if (area(tri, 3) < 1e-6f) continue;
    auto s = std::make_unique<b2PolygonShape>();
    s->Set(tri, 3);
    out.push_back(std::move(s));
  }
}
}  // namespace

void BoxCollider2D::BuildShapes(const std::function<Vec2(Vec2)>& toBody, float,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
  Vec2 h = size * 0.5f;
  AddPolygon({toBody(offset + Vec2{-h.x, -h.y}), toBody(offset + Vec2{h.x, -h.y}), toBody(offset + Vec2{h.x, h.y}),
              toBody(offset + Vec2{-h.x, h.y})},
             out);
  // Box2D treats a polygon's radius as a rounded margin, so the box grows outward by edgeRadius,
  // which is not scaled. The empty check covers a box dropped for lack of area.
  if (edgeRadius > 0 && !out.empty()) out.back()->m_radius = edgeRadius;
}

// Two end circles joined by a rectangle. A vertical size of (1, 3) gives r = 0.5 and half = 1:
// circles centred 1 above and below the offset, with a 1 x 2 rectangle between. A vertical (2, 1)
// clamps half to 0, leaving two coincident circles and no rectangle.
void CapsuleCollider2D::BuildShapes(const std::function<Vec2(Vec2)>& toBody, float,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
  bool vertical = direction != "Horizontal";
  float r = (vertical ? size.x : size.y) * 0.5f;
  float half = std::max(0.0f, (vertical ? size.y : size.x) * 0.5f - r);
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
  Vec2 a = toBody(offset + axis * half), b = toBody(offset - axis * half);
  // Subtracting two mapped points cancels the translation, leaving the radius as toBody scales it
  // across the capsule.
  float rs = (toBody(offset + side * r) - toBody(offset)).Length();
  for (Vec2 c : {a, b}) {
    auto s = std::make_unique<b2CircleShape>();
    s->m_p.Set(c.x, c.y);
    s->m_radius = std::max(rs, 1e-3f);
    out.push_back(std::move(s));
  }
  if (half > 0) {
    Vec2 ps = toBody(offset + side * r) - toBody(offset);
    // Corners must run around the perimeter; in crossed order the area sum would cancel to 0 and
    // AddPolygon would drop the rectangle.
    AddPolygon({a + ps, a - ps, b - ps, b + ps}, out);
  }
}

void PolygonCollider2D::BuildShapes(const std::function<Vec2(Vec2)>& toBody, float,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<Vec2> pts;
  // The offset is added before mapping, so it turns and scales with the points.
  for (auto& p : points) pts.push_back(toBody(p + offset));
  AddPolygon(pts, out);
}

void EdgeCollider2D::BuildShapes(const std::function<Vec2(Vec2)>& toBody, float,
                                 std::vector<std::unique_ptr<b2Shape>>& out) const {
  if (points.size() < 2) return;
  std::vector<b2Vec2> v;
  for (auto& p : points) {
    Vec2 q = toBody(p + offset);
    v.push_back({q.x, q.y});
  }
  auto s = std::make_unique<b2ChainShape>();
  // A Box2D loop needs at least three vertices, so two points stay an open chain even with loop
  // set. The open chain passes its own ends as the neighbouring vertices, so it has no
  // continuation beyond them.
  if (loop && v.size() >= 3)
    s->CreateLoop(v.data(), int(v.size()));
  else
    s->CreateChain(v.data(), int(v.size()), v.front(), v.back());
  out.push_back(std::move(s));
}

// Shared fields such as isTrigger and offset are listed separately for each collider type, so a
// new shared field needs a line in all five collider blocks.
void RegisterPhysicsTypes() {
  RegisterJointTypes();
  auto& r = TypeRegistry::Get();
  r.Register<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("drag", &Rigidbody2D::drag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation)
      .Field("isBullet", &Rigidbody2D::isBullet);
  r.Register<CircleCollider2D>("CircleCollider2D")
      .Field("isTrigger", &CircleCollider2D::isTrigger)
      .Field("offset", &CircleCollider2D::offset)
      .Field("friction", &CircleCollider2D::friction)
      .Field("bounciness", &CircleCollider2D::bounciness)
      .Field("radius", &CircleCollider2D::radius);
  r.Register<BoxCollider2D>("BoxCollider2D")
      .Field("isTrigger", &BoxCollider2D::isTrigger)
      .Field("offset", &BoxCollider2D::offset)
      .Field("friction", &BoxCollider2D::friction)
      .Field("bounciness", &BoxCollider2D::bounciness)
      .Field("size", &BoxCollider2D::size)
      .Field("edgeRadius", &BoxCollider2D::edgeRadius);
  r.Register<CapsuleCollider2D>("CapsuleCollider2D")
      .Field("isTrigger", &CapsuleCollider2D::isTrigger)
      .Field("offset", &CapsuleCollider2D::offset)
      .Field("friction", &CapsuleCollider2D::friction)
      .Field("bounciness", &CapsuleCollider2D::bounciness)
      .Field("size", &CapsuleCollider2D::size)
      .Field("direction", &CapsuleCollider2D::direction);
  r.Register<PolygonCollider2D>("PolygonCollider2D")
      .Field("isTrigger", &PolygonCollider2D::isTrigger)
      .Field("offset", &PolygonCollider2D::offset)
      .Field("friction", &PolygonCollider2D::friction)
      .Field("bounciness", &PolygonCollider2D::bounciness)
      .Field("points", &PolygonCollider2D::points);
  r.Register<EdgeCollider2D>("EdgeCollider2D")
      .Field("isTrigger", &EdgeCollider2D::isTrigger)
      .Field("offset", &EdgeCollider2D::offset)
      .Field("friction", &EdgeCollider2D::friction)
      .Field("bounciness", &EdgeCollider2D::bounciness)
      .Field("points", &EdgeCollider2D::points)
      .Field("loop", &EdgeCollider2D::loop);
}

}  // namespace eng
