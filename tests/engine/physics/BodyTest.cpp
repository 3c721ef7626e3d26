#include "PhysicsFixture.h"

#include <functional>

namespace eng::test {
namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, GravityScaleZeroKeepsATopDownBodyInPlace) {
  physics.gravity = {0, -9.81f};
  struct Case {
    const char* name;
    bool setBeforeEnable;  // a scene field, or set by code once the body runs
    bool underTurnedParent;
  };
  for (Case c : {Case{"scene field", true, false}, Case{"set by code", false, false},
                 Case{"under a turned, scaled parent", false, true}}) {
    SCOPED_TRACE(c.name);
    GameObject* parent = nullptr;
    if (c.underTurnedParent) {
      parent = world.Create("Table");
      parent->transform.localPosition = {1, 2, 0};
      parent->transform.localRotation = Quat::AboutZ(30);
      parent->transform.localScale = {2, 2, 1};
    }
    GameObject* o = world.Create("Puck", parent);
    o->transform.SetPosition({3, 4, 0});
    if (c.setBeforeEnable) o->SetActive(false);
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->radius = 0.2f;
    rb->gravityScale = 0;
    o->SetActive(true);
    StepSeconds(2);
    EXPECT_NEAR(o->transform.position().x, 3, 1e-4f);
    EXPECT_NEAR(o->transform.position().y, 4, 1e-4f);
    world.DestroyImmediate(parent ? parent : o);
  }
  // The control: with gravity it falls.
  Probe* stone = Ball("Stone", {0, 0}, 0.2f, Kind::Dynamic);
  StepSeconds(1);
  EXPECT_LT(Pos(stone).y, -3);
}

TEST_F(BodyTest, BodySettingsChangedByCodeTakeEffect) {
  Probe* a = Ball("A", {0, 0}, 0.5f, Kind::Dynamic);
  Rigidbody2D* rb = BodyOf(a);
  rb->drag = 5;
  rb->mass = 4;
  StepFrames(1);
  rb->AddForce({4, 0}, ForceMode2D::Impulse);  // 1 m/s on a 4 kg body
  EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
  StepSeconds(1);
  EXPECT_LT(rb->velocity().x, 0.05f) << "the drag slows it";

  rb->SetBodyType("Kinematic");
  rb->SetVelocity({2, 0});
  physics.gravity = {0, -9.81f};
  StepSeconds(0.5);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-3f) << "a kinematic body ignores gravity";
}

TEST_F(BodyTest, ColliderFieldsSetByCodeTakeEffect) {
  // The collider comes before the body, and its size is set after the body is already in use.
  GameObject* blob = world.Create("Blob");
  auto* circle = blob->AddComponent<CircleCollider2D>();
  blob->AddComponent<Rigidbody2D>()->SetVelocity({0, 0});
  circle->radius = 2;
  // An outline whose points come after its body.
  GameObject* wedge = world.Create("Wedge");
  wedge->transform.SetPosition({10, 0, 0});
  auto* poly = wedge->AddComponent<PolygonCollider2D>();
  wedge->AddComponent<Rigidbody2D>();
  poly->points = {{-1, -1}, {1, -1}, {0, 1}};
  StepFrames(2);
  Collider2D* atRim = Physics2D::OverlapCircle({1.8f, 0}, 0.05f);
  ASSERT_NE(atRim, nullptr);
  EXPECT_EQ(atRim->gameObject().name, "Blob");
  Collider2D* inWedge = Physics2D::OverlapCircle({10, 0}, 0.05f);
  ASSERT_NE(inWedge, nullptr);
  EXPECT_EQ(inWedge->gameObject().name, "Wedge");

  // A wall turned into a trigger lets a ball through.
  Probe* wall = Box("Wall", {0, 20}, {1, 4}, Kind::StaticCollider);
  Probe* ball = Ball("Ball", {-3, 20}, 0.4f, Kind::Dynamic);
  BodyOf(ball)->SetVelocity({4, 0});
  StepFrames(2);
  wall->GetComponent<BoxCollider2D>()->isTrigger = true;
  StepSeconds(1.5);
  EXPECT_GT(Pos(ball).x, 1);
  EXPECT_TRUE(trace().Has("Ball.TriggerEnter:Wall"));
}

// A collider without a body is checked before every step: each field its shape is made of, and
// its own or a parent's move, shows in the next query.
TEST_F(BodyTest, AStaticColliderFollowsEveryFieldThatShapesIt) {
  struct Case {
    const char* name;
    std::function<void(GameObject& holder, GameObject& wall)> change;
    Vec2 newlyInside;  // relative to the wall's first place
  };
  const Case cases[] = {
      {"wider", [](GameObject&, GameObject& w) { w.GetComponent<BoxCollider2D>()->size.x = 3; }, {1.2f, 0}},
      {"taller", [](GameObject&, GameObject& w) { w.GetComponent<BoxCollider2D>()->size.y = 3; }, {0, 1.2f}},
      {"rounded", [](GameObject&, GameObject& w) { w.GetComponent<BoxCollider2D>()->edgeRadius = 0.5f; }, {0.8f, 0}},
      {"offset", [](GameObject&, GameObject& w) { w.GetComponent<BoxCollider2D>()->offset = {2, 0}; }, {2, 0}},
      {"moved", [](GameObject&, GameObject& w) { w.transform.localPosition.x += 5; }, {5, 0}},
      {"scaled", [](GameObject&, GameObject& w) { w.transform.localScale = {3, 1, 1}; }, {1.2f, 0}},
      {"parent moved", [](GameObject& h, GameObject&) { h.transform.localPosition.y += 5; }, {0, 5}},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* holder = world.Create(std::string("Holder ") + c.name);
    holder->transform.localPosition = {x += 50, 0, 0};
    Probe* wall = Box(std::string("Wall ") + c.name, {x, 0}, {1, 1}, Kind::StaticCollider, false, holder);
    StepFrames(2);
    Vec2 at = Pos(wall) + c.newlyInside;
    EXPECT_EQ(Physics2D::OverlapCircle(at, 0.01f), nullptr);
    c.change(*holder, wall->gameObject());
    StepFrames(2);  // at least one step
    Collider2D* hit = Physics2D::OverlapCircle(at, 0.01f);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->gameObject(), &wall->gameObject());
  }
  // A circle's radius too.
  Probe* ring = Ball("Ring", {0, 40}, 0.5f, Kind::StaticCollider);
  StepFrames(2);
  ring->GetComponent<CircleCollider2D>()->radius = 2;
  StepFrames(2);
  EXPECT_NE(Physics2D::OverlapCircle({1.5f, 40}, 0.01f), nullptr);
}

// A collider on a body is checked only for what can change its shapes while the body moves it:
// its own or a parent's scale, and a new parent.
TEST_F(BodyTest, ABodysColliderFollowsEveryScaleAboveIt) {
  struct Case {
    const char* name;
    std::function<void(GameObject& holder, GameObject& ball, GameObject& big)> change;
  };
  const Case cases[] = {
      {"own scale", [](GameObject&, GameObject& b, GameObject&) { b.transform.localScale = {3, 3, 1}; }},
      {"parent's scale", [](GameObject& h, GameObject&, GameObject&) { h.transform.localScale = {3, 3, 1}; }},
      {"new parent", [](GameObject&, GameObject& b, GameObject& big) { b.transform.SetParent(&big.transform, false); }},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* holder = world.Create(std::string("Holder ") + c.name);
    holder->transform.localPosition = {x += 50, 0, 0};
    holder->transform.localScale = {1, 1, 2};  // set once, like Big's: only the change of parent tells them apart
    GameObject* big = world.Create(std::string("Big ") + c.name);
    big->transform.localPosition = {x, 0, 0};
    big->transform.localScale = {3, 3, 1};
    Probe* ball = Ball(std::string("Ball ") + c.name, {x, 0}, 0.5f, Kind::Dynamic, false, holder);
    BodyOf(ball)->gravityScale = 0;
    BodyOf(ball)->SetVelocity({1, 0});  // awake and moving, so its pose changes every step
    StepFrames(3);
    EXPECT_EQ(Physics2D::OverlapCircle(Pos(ball) + Vec2{1.2f, 0}, 0.01f), nullptr);
    c.change(*holder, ball->gameObject(), *big);
    BodyOf(ball)->SetVelocity({0, 0});
    StepFrames(2);  // at least one step
    Collider2D* hit = Physics2D::OverlapCircle(Pos(ball) + Vec2{1.2f, 0}, 0.01f);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->gameObject(), &ball->gameObject());
  }
}

TEST_F(BodyTest, MovingTheTransformMovesTheBody) {
  Probe* a = Ball("A", {0, 0}, 0.5f, Kind::Dynamic);
  StepFrames(2);
  a->transform().SetPosition({5, -3, 0});
  StepFrames(2);
  EXPECT_NEAR(BodyOf(a)->position().x, 5, 1e-4f);
  EXPECT_NEAR(BodyOf(a)->position().y, -3, 1e-4f);
  EXPECT_NEAR(Pos(a).x, 5, 1e-4f);

  // A collider without a body follows its transform too.
  Probe* post = Box("Post", {0, 8}, {1, 1}, Kind::StaticCollider);
  StepFrames(2);
  post->transform().SetPosition({20, 0, 0});
  StepFrames(2);
  RaycastHit2D hit = Physics2D::Raycast({20, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), &post->gameObject());
}

TEST_F(BodyTest, MovedRestingBodiesStillCollide) {
  // Both rest long enough to fall asleep, then one is put onto the other, and into a trigger.
  Probe* a = Ball("A", {-5, 0}, 0.5f, Kind::Dynamic);
  Probe* b = Ball("B", {5, 0}, 0.5f, Kind::Dynamic);
  Box("Zone", {0, 10}, {2, 2}, Kind::StaticCollider, true);
  StepSeconds(2);
  ASSERT_FALSE(BodyOf(a)->body()->IsAwake());
  ASSERT_FALSE(BodyOf(b)->body()->IsAwake());

  a->transform().SetPosition({5.4f, 0, 0});
  StepSeconds(1);
  EXPECT_GT(Vec2::Distance(Pos(a), Pos(b)), 0.95f) << "the solver pushes the overlap apart";
  EXPECT_TRUE(trace().Has("A.CollisionEnter:B"));

  StepSeconds(2);
  BodyOf(b)->MovePosition({0, 10});
  StepFrames(3);
  EXPECT_TRUE(trace().Has("B.TriggerEnter:Zone"));
  EXPECT_TRUE(trace().Has("Zone.TriggerEnter:B"));

  // A zone without a body, moved onto a sleeping body, is noticed too.
  Probe* hazard = Box("Hazard", {30, 0}, {1, 1}, Kind::StaticCollider, true);
  StepSeconds(2);
  ASSERT_FALSE(BodyOf(a)->body()->IsAwake());
  hazard->transform().SetPosition({Pos(a).x, Pos(a).y, 0});
  StepFrames(3);
  EXPECT_TRUE(trace().Has("A.TriggerEnter:Hazard"));
}

}  // namespace
}  // namespace eng::test
