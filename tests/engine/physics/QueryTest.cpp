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

}  // namespace
}  // namespace eng::test
