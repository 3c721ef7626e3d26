#include "PhysicsFixture.h"

namespace eng::test {
namespace {

class QueryTest : public PhysicsFixture {
 protected:
  // A gun at the origin (its body plus a barrel child), and targets along +x.
  void SetUp() override {
    gun = Ball("Gun", {0, 0}, 0.5f, Kind::Dynamic);
    Box("Barrel", {0.7f, 0}, {0.4f, 0.4f}, Kind::StaticCollider, false, &gun->gameObject());
    far = Box("Far", {6, 0}, {1, 1}, Kind::StaticCollider);  // made first: results must be sorted, not in order made
    near = Box("Near", {3, 0}, {1, 1}, Kind::StaticCollider);
    near->gameObject().layer = Layers::NameToLayer("Wall");
    Box("Side", {0, 3}, {1, 1}, Kind::StaticCollider);
  }
  Probe* gun = nullptr;
  Probe* near = nullptr;
  Probe* far = nullptr;
};

TEST_F(QueryTest, RaycastSkipsTheCastersOwnCollidersAndReturnsTheFirstHit) {
  RaycastHit2D own = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(own);
  EXPECT_EQ(own.gameObject()->name, "Barrel") << "without an ignore the barrel is in the way";

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 1e6f, Layers::kAll, &gun->gameObject());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), &near->gameObject());
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

TEST_F(QueryTest, RaycastHonoursLengthAndMask) {
  const GameObject* self = &gun->gameObject();
  struct Case {
    const char* name;
    Vec2 dir;
    float length;
    uint32_t mask;
    const char* expect;  // null: no hit
  };
  const Case cases[] = {
      {"short of the first target", {1, 0}, 2.0f, Layers::kAll, nullptr},
      {"just long enough", {1, 0}, 2.6f, Layers::kAll, "Near"},
      {"walls masked out", {1, 0}, 1e6f, Layers::kAll & ~Layers::GetMask({"Wall"}), "Far"},
      {"only walls", {1, 0}, 1e6f, Layers::GetMask({"Wall"}), "Near"},
      {"direction is normalised", {0, 10}, 3.0f, Layers::kAll, "Side"},
      {"nothing that way", {-1, 0}, 1e6f, Layers::kAll, nullptr},
      {"zero direction", {0, 0}, 1e6f, Layers::kAll, nullptr},
  };
  for (const auto& c : cases) {
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, c.dir, c.length, c.mask, self);
    SCOPED_TRACE(c.name);
    if (!c.expect) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit.gameObject()->name, c.expect);
    }
  }
}

TEST_F(QueryTest, RaycastAllIsSortedByDistanceWithOneHitPerCollider) {
  // A closed outline crossed twice counts once.
  Spawn("Ring", {9, 0})->gameObject().AddComponent<EdgeCollider2D>()->points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  world.Find("Ring")->GetComponent<EdgeCollider2D>()->loop = true;
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 1e6f, Layers::kAll, &gun->gameObject());
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Near", "Far", "Ring"}));
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST_F(QueryTest, OverlapCircleFindsWhatTouchesTheCircle) {
  auto names = [](const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name);
    std::sort(out.begin(), out.end());
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 0.6f)), (Names{"Near"}));
  EXPECT_EQ(names(Physics2D::OverlapCircleAll({4.5f, 0}, 1.05f)), (Names{"Far", "Near"}));
  EXPECT_EQ(names(Physics2D::OverlapCircleAll({4.5f, 0}, 1.05f, Layers::kAll & ~Layers::GetMask({"Wall"}))),
            (Names{"Far"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({4.5f, 0}, 0.9f).empty()) << "a near miss is no overlap";
  EXPECT_EQ(Physics2D::OverlapCircle({-5, 0}, 1), nullptr);

  // Sorted nearest first on request; inactive colliders are not there.
  auto sorted = physics.OverlapCircleAll({3.5f, 0}, 3.0f, Layers::kAll, true);
  ASSERT_GE(sorted.size(), 2u);
  EXPECT_EQ(sorted.front()->gameObject().name, "Near");
  near->gameObject().SetActive(false);
  EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 0.6f)), Names{});
}

// The overlap query answers as Box2D's own shape test does, right at the rim too: a circle or a
// turned box, and probes just inside, on and just outside their reach.
TEST_F(QueryTest, OverlapCircleAgreesWithBox2DAtTheRim) {
  Probe* ring = Ball("Ring", {20, 0}, 0.75f, Kind::StaticCollider);
  Probe* slab = Box("Slab", {30, 0}, {2, 1}, Kind::StaticCollider);
  slab->transform().localRotation = Quat::AboutZ(30);
  StepFrames(2);
  const float radius = 0.25f;
  b2CircleShape probe;
  probe.m_radius = radius;
  for (Probe* target : {ring, slab}) {
    Collider2D* collider = target->GetComponent<Collider2D>();
    b2Fixture* f = nullptr;
    for (b2Body* b = physics.box2d().GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* g = b->GetFixtureList(); g; g = g->GetNext())
        if (reinterpret_cast<Collider2D*>(g->GetUserData().pointer) == collider) f = g;
    ASSERT_NE(f, nullptr);
    Vec2 c = Pos(target);
    int overlaps = 0, misses = 0;
    // Round the shape at a few angles, from well inside to well outside its reach, with steps down
    // to a few millionths of a metre across the rim.
    for (float deg : {0.0f, 17.0f, 45.0f, 90.0f, 133.0f, 200.0f, 301.0f})
      for (float d : {0.2f, 0.9f, 0.99f, 0.999f, 0.9999f, 0.99999f, 1.0f, 1.00001f, 1.0001f, 1.001f, 1.01f, 1.3f, 2.0f}) {
        Vec2 dir{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
        // The reach along this direction: where Box2D's test turns over, found by halving.
        auto touches = [&](Vec2 at) {
          b2Transform xf;
          xf.Set({at.x, at.y}, 0);
          return b2TestOverlap(f->GetShape(), 0, &probe, 0, f->GetBody()->GetTransform(), xf);
        };
        float lo = 0, hi = 5;
        for (int i = 0; i < 60; ++i) {
          float mid = (lo + hi) / 2;
          (touches(c + dir * mid) ? lo : hi) = mid;
        }
        Vec2 at = c + dir * (lo * d);
        bool want = touches(at);
        Collider2D* got = Physics2D::OverlapCircle(at, radius);
        SCOPED_TRACE(target->gameObject().name + " at " + std::to_string(deg) + " deg, " + std::to_string(d));
        EXPECT_EQ(got == collider, want);
        (want ? overlaps : misses)++;
      }
    EXPECT_GT(overlaps, 20);
    EXPECT_GT(misses, 20);
  }
}

// Short rays walk the tree by their box, long ones by the ray: both give what Box2D's own world ray
// cast gives, the nearest hit with its point and normal.
TEST_F(QueryTest, ShortAndLongRaysAgreeWithBox2D) {
  Ball("Pebble", {1.6f, 1.2f}, 0.2f, Kind::StaticCollider);
  Box("Brick", {2.2f, -0.8f}, {0.5f, 0.3f}, Kind::StaticCollider)->transform().localRotation = Quat::AboutZ(20);
  StepFrames(2);
  struct Nearest : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    float fraction = 2;
    b2Vec2 normal{};
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2& n, float frac) override {
      if (frac < fraction) {
        fixture = f;
        fraction = frac;
        normal = n;
      }
      return frac;
    }
  };
  int hits = 0;
  for (float length : {0.3f, 0.8f, 1.0f, 1.4f, 3.0f, 9.0f})
    for (int k = 0; k < 48; ++k) {
      float a = float(k) * 7.5f * kDeg2Rad;
      Vec2 from{1.2f + 0.4f * std::cos(float(k)), 0.2f * std::sin(float(k) * 3)};
      Vec2 dir{std::cos(a), std::sin(a)};
      RaycastHit2D hit = Physics2D::Raycast(from, dir, length);
      Nearest box2d;
      physics.box2d().RayCast(&box2d, {from.x, from.y}, {from.x + dir.x * length, from.y + dir.y * length});
      SCOPED_TRACE("length " + std::to_string(length) + ", ray " + std::to_string(k));
      ASSERT_EQ(bool(hit), box2d.fixture != nullptr);
      if (!hit) continue;
      ++hits;
      EXPECT_EQ(hit.collider, reinterpret_cast<Collider2D*>(box2d.fixture->GetUserData().pointer));
      EXPECT_FLOAT_EQ(hit.fraction, box2d.fraction);
      EXPECT_FLOAT_EQ(hit.normal.x, box2d.normal.x);
      EXPECT_FLOAT_EQ(hit.normal.y, box2d.normal.y);
    }
  EXPECT_GT(hits, 40);
}

}  // namespace
}  // namespace eng::test
