/*
 * Runs small physics scenes and checks which contact callbacks each party hears. Probes write
 * lines such as "A.CollisionEnter:B" to a shared trace; a test places its objects, steps the
 * world, then counts those lines from both sides. Tests that loop over cases reuse the same object
 * names, so each pass clears the trace at its start and destroys its objects at its end. Without
 * that, leftover bodies and lines would spoil the next pass's counts.
 */
#include "PhysicsFixture.h"

namespace eng::test {
namespace {

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, EnterStayExitReachBothParties) {
  for (bool trigger : {false, true}) {
    const std::string kind = trigger ? "Trigger" : "Collision";
    SCOPED_TRACE(kind);
    trace().Clear();
    // A runs into B and is stopped by a solid B, or passes into a trigger B; then it backs off.
    Probe* a = Ball("A", {-2, 0}, 0.5f, Kind::Dynamic);
    Probe* b = Ball("B", {0, 0}, 0.5f, Kind::StaticCollider, trigger);
    // The radii add up to 1, so contact starts at x = -1: a gap of 1 closed at speed 5 takes 0.2 s
    // of the 0.5 s run. Unhindered, A would reach -2 + 2.5 = 0.5.
    BodyOf(a)->SetVelocity({5, 0});
    StepSeconds(0.5);
    // One comparison serves both passes: a solid B holds A near -1, so the left side is true,
    // while a trigger lets it past -0.9, so it is false.
    EXPECT_EQ(Pos(a).x < -0.9f, !trigger) << "solid stops it, trigger lets it in";
    BodyOf(a)->SetVelocity({-5, 0});
    StepSeconds(1);
    for (auto [self, other] : {std::pair{"A", "B"}, std::pair{"B", "A"}}) {
      std::string s = self, o = other;
      EXPECT_EQ(trace().Count(s + "." + kind + "Enter:" + o), 1) << s;
      EXPECT_GE(trace().Count(s + "." + kind + "Stay:" + o), 5) << s;
      EXPECT_EQ(trace().Count(s + "." + kind + "Exit:" + o), 1) << s;
      EXPECT_TRUE(Balanced(trace(), s, kind));
    }
    world.DestroyImmediate(&a->gameObject());
    world.DestroyImmediate(&b->gameObject());
  }
}

TEST_F(ContactTest, TwoCirclesGetPointAndNormalsFacingEachOther) {
  Probe* a = Ball("A", {0, 0}, 0.5f, Kind::Dynamic);
  // The centres are 0.95 apart and the radii add up to 1, so the two overlap from the start. A's
  // rim is at 0.5 and B's at 0.45, which puts the contact point midway, at 0.475.
  Probe* b = Ball("B", {0.95f, 0}, 0.5f, Kind::StaticCollider);
  BodyOf(a)->SetVelocity({1, 0});
  StepFrames(2);
  ASSERT_TRUE(a->entered);
  ASSERT_TRUE(b->entered);
  // Contacts are heard right after the step that found them, before the frame's Update.
  auto lines = trace().Of("A.");
  auto enter = std::find(lines.begin(), lines.end(), "A.CollisionEnter:B");
  // Enter must be found and have a line on either side, or reading its neighbours below would run
  // off the vector.
  ASSERT_TRUE(enter != lines.begin() && enter != lines.end() && enter + 1 != lines.end());
  EXPECT_EQ(*(enter - 1), "A.FixedUpdate");
  EXPECT_EQ(*(enter + 1), "A.Update");
  const Collision2D& ca = a->firstEnter;
  const Collision2D& cb = b->firstEnter;
  EXPECT_EQ(ca.gameObject, &b->gameObject());
  EXPECT_EQ(ca.collider, b->GetComponent<Collider2D>());
  EXPECT_EQ(ca.otherCollider, a->GetComponent<Collider2D>());
  // Each party is told of the other's body: B is a bare collider and has none, while A has one.
  EXPECT_EQ(ca.rigidbody, nullptr);
  EXPECT_EQ(cb.rigidbody, BodyOf(a));
  ASSERT_EQ(ca.contactCount(), 1);
  ASSERT_EQ(cb.contactCount(), 1);
  // The point lies between the two surfaces; each normal points from the other party to this one.
  EXPECT_NEAR(ca.GetContact(0).point.x, 0.475f, 0.03f);
  EXPECT_NEAR(ca.GetContact(0).point.y, 0, 1e-4f);
  EXPECT_NEAR(ca.GetContact(0).normal.x, -1, 1e-4f);
  EXPECT_NEAR(cb.GetContact(0).normal.x, 1, 1e-4f);
  EXPECT_NEAR(ca.GetContact(0).normal.y, 0, 1e-4f);
  // Relative velocity is the other's minus one's own, as it was at impact.
  EXPECT_NEAR(ca.relativeVelocity.x, -1, 1e-3f);
  // For A this is 0 - 1 = -1, for B it is 1 - 0 = 1.
  EXPECT_NEAR(cb.relativeVelocity.x, 1, 1e-3f);
}

// The three flags give eight combinations, and the test lists them all.
struct EndCase {
  const char* name;
  bool trigger;
  bool destroy;       // destroy instead of deactivate
  bool actOnDynamic;  // act on the moving party (A) instead of the still one (B)
};

TEST_F(ContactTest, DeactivatingOrDestroyingAPartyEndsTheContact) {
  const EndCase cases[] = {
      {"solid, B deactivated", false, false, false},  {"solid, B destroyed", false, true, false},
      {"solid, A deactivated", false, false, true},   {"solid, A destroyed", false, true, true},
      {"trigger, B deactivated", true, false, false}, {"trigger, B destroyed", true, true, false},
      {"trigger, A deactivated", true, false, true},  {"trigger, A destroyed", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kind = c.trigger ? "Trigger" : "Collision";
    trace().Clear();
    // A rests on a solid floor B under gravity, or sits still inside a trigger zone B.
    physics.gravity = c.trigger ? Vec2{0, 0} : Vec2{0, -9.81f};
    Probe* b = Box("B", {0, -0.5f}, {10, 1}, Kind::StaticCollider, c.trigger);
    // The floor's top is at -0.5 + 0.5 = 0, so a ball of radius 0.5 at y = 0.5 just rests on it.
    // In the trigger case the ball starts at the zone's centre.
    Probe* a = Ball("A", {0, c.trigger ? -0.5f : 0.5f}, 0.5f, Kind::Dynamic);
    // Taken while both objects are alive. After a destroy the raw pointers may dangle, so the
    // cleanup at the end of the pass asks these instead and skips an object that is already gone.
    Ref<GameObject> ra(&a->gameObject()), rb(&b->gameObject());
    StepSeconds(0.3);
    ASSERT_EQ(trace().Count("A." + kind + "Enter:B"), 1);
    ASSERT_EQ(trace().Count("B." + kind + "Enter:A"), 1);

    Probe* acted = c.actOnDynamic ? a : b;
    std::string actedName = c.actOnDynamic ? "A" : "B", otherName = c.actOnDynamic ? "B" : "A";
    if (c.destroy)
      world.Destroy(&acted->gameObject());
    else
      acted->gameObject().SetActive(false);
    StepSeconds(0.3);

    EXPECT_EQ(trace().Count(otherName + "." + kind + "Exit:" + actedName), 1) << "the other party hears the end";
    EXPECT_TRUE(Balanced(trace(), otherName, kind));
    if (c.destroy) {
      // The partner's name is left out of the search, so an exit naming anyone would be caught.
      EXPECT_EQ(trace().Of(actedName + "." + kind + "Exit").size(), 0u) << "nothing reaches a destroyed party";
    } else {
      EXPECT_EQ(trace().Count(actedName + "." + kind + "Exit:" + otherName), 1);
      EXPECT_TRUE(Balanced(trace(), actedName, kind));
    }
    for (auto* r : {&ra, &rb})
      if (GameObject* o = r->get()) world.DestroyImmediate(o);
  }
}

TEST_F(ContactTest, DestroyedParentsChildCollidersGetNothingWhileTheOtherGetsItsExit) {
  Box("Zone", {0, 0}, {4, 4}, Kind::StaticCollider, true);
  Probe* ship = Spawn("Ship");
  Rigidbody2D* body = AddBody(ship->gameObject(), Kind::Dynamic);
  // Hull gets no body of its own; as a child of Ship its collider attaches to Ship's body. It lies
  // well inside the zone, whose edges are at 2 and -2, so contact starts without any movement.
  Probe* hull = Ball("Hull", {0.2f, 0}, 0.3f, Kind::StaticCollider, false, &ship->gameObject());
  StepFrames(3);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(hull->GetComponent<Collider2D>()->attachedRigidbody(), body);
  // The body's object hears the contacts of its child colliders too.
  EXPECT_EQ(trace().Count("Ship.TriggerEnter:Zone"), 1);
  EXPECT_EQ(trace().Count("Hull.TriggerEnter:Zone"), 1);
  // The zone is told the name of the collider's object, not of the object that owns the body.
  EXPECT_EQ(trace().Count("Zone.TriggerEnter:Hull"), 1);

  world.Destroy(&ship->gameObject());
  StepFrames(2);
  EXPECT_EQ(trace().Count("Zone.TriggerExit:Hull"), 1);
  // Destroying Ship takes its child along, so neither may hear an exit.
  EXPECT_EQ(trace().Of("Hull.TriggerExit").size(), 0u);
  EXPECT_EQ(trace().Of("Ship.TriggerExit").size(), 0u);
  EXPECT_TRUE(Balanced(trace(), "Zone", "Trigger"));
}

TEST_F(ContactTest, DeactivatedBodyOwnerHearsTheExitsOfItsChildColliders) {
  Box("Zone", {0, 0}, {4, 4}, Kind::StaticCollider, true);
  Probe* ship = Spawn("Ship");
  AddBody(ship->gameObject(), Kind::Dynamic);
  Ball("Hull", {0.2f, 0}, 0.3f, Kind::StaticCollider, false, &ship->gameObject());
  StepFrames(3);
  // No step follows, so the exits checked below must be delivered during this call.
  ship->gameObject().SetActive(false);
  for (std::string who : {"Ship", "Hull", "Zone"}) EXPECT_TRUE(Balanced(trace(), who, "Trigger")) << who;
  EXPECT_EQ(trace().Count("Ship.TriggerExit:Zone"), 1);
  EXPECT_EQ(trace().Count("Hull.TriggerExit:Zone"), 1);
  EXPECT_EQ(trace().Count("Zone.TriggerExit:Hull"), 1);
}

TEST_F(ContactTest, ContactEndedByAnEarlierCallbackIsNotEnteredAfterwards) {
  // Two players touch a coin in the same step; whoever hears it first takes the coin away.
  Probe* coin = Ball("Coin", {0, 0}, 0.2f, Kind::StaticCollider, true);
  int pickups = 0;
  // Each player overlaps the coin from the start: 0.35 apart against radii of 0.25 + 0.2 = 0.45.
  // The players are 0.7 apart, more than their 0.5, so they do not touch each other.
  for (auto [name, x] : {std::pair{"P1", -0.35f}, std::pair{"P2", 0.35f}}) {
    Probe* p = Ball(name, {x, 0}, 0.25f, Kind::Dynamic);
    p->onContactEnter = [&, coin](Probe&, const std::string& other) {
      if (other != "Coin") return;
      ++pickups;
      // Ends the other player's contact before its Enter is delivered. That Enter must then be
      // dropped, or pickups would reach 2.
      coin->gameObject().SetActive(false);
    };
  }
  StepFrames(5);
  EXPECT_EQ(pickups, 1);
  for (std::string who : {"P1", "P2", "Coin"}) EXPECT_TRUE(Balanced(trace(), who, "Trigger")) << who;
}

TEST_F(ContactTest, LayersThatDoNotTouchPassThrough) {
  for (bool touch : {true, false}) {
    SCOPED_TRACE(touch ? "touching layers" : "layers apart");
    trace().Clear();
    // The layer table is static, so the previous pass's setting has to be undone here.
    Layers::ResetCollisions();
    Layers::SetCollision(Layers::NameToLayer("Ghost"), Layers::NameToLayer("Wall"), touch);
    Probe* wall = Box("Wall", {0, 0}, {1, 4}, Kind::StaticCollider);
    wall->gameObject().layer = Layers::NameToLayer("Wall");
    Probe* ghost = Ball("Ghost", {-2, 0}, 0.4f, Kind::Dynamic);
    ghost->gameObject().layer = Layers::NameToLayer("Ghost");
    BodyOf(ghost)->SetVelocity({4, 0});
    // A free ghost travels 4 * 1.5 = 6, from -2 to 4; a blocked one stops near -0.9, the wall's
    // face at -0.5 less its radius. The test at x > 1 tells them apart.
    StepSeconds(1.5);
    EXPECT_EQ(Pos(ghost).x > 1, !touch);
    EXPECT_EQ(trace().Has("Ghost.CollisionEnter:Wall"), touch);
    EXPECT_EQ(trace().Has("Wall.CollisionEnter:Ghost"), touch);
    world.DestroyImmediate(&wall->gameObject());
    world.DestroyImmediate(&ghost->gameObject());
  }
}

TEST_F(ContactTest, AColliderOfSeveralShapesTouchesOnceWhateverShapesMeet) {
  for (bool trigger : {false, true}) {
    const std::string kind = trigger ? "Trigger" : "Collision";
    SCOPED_TRACE(kind);
    trace().Clear();
    // A lying capsule is two circles and a box: dropped flat on a floor (or sunk into a trigger
    // zone), all three touch it, and they leave it one by one as it is thrown off at a slant.
    physics.gravity = trigger ? Vec2{0, 0} : Vec2{0, -9.81f};
    Probe* bar = Spawn("Bar", {0, 1});
    AddBody(bar->gameObject(), Kind::Dynamic);
    auto* cap = bar->gameObject().AddComponent<CapsuleCollider2D>();
    cap->size = {2, 0.4f};
    cap->direction = "Horizontal";
    Probe* floor = Box("Floor", {0, 0}, {6, 1}, Kind::StaticCollider, trigger);
    // The capsule's underside is at 1 - 0.2 = 0.8 and the floor's top at 0.5. At speed 1 the
    // trigger pass closes that gap in 0.3 s and sinks for the other 0.3 s.
    BodyOf(bar)->SetVelocity({0, trigger ? -1.0f : -4.0f});
    StepSeconds(0.6);
    BodyOf(bar)->SetVelocity({1, 6});
    BodyOf(bar)->SetAngularVelocity(200);
    // Even with gravity the bar is about 6 - 4.9 = 1.1 higher after this second, so it does not
    // land again and cause a second Enter.
    StepSeconds(1);
    // Contacts have to be merged per pair of colliders; reported per shape, the three shapes could
    // give three Enters and three Exits.
    EXPECT_EQ(trace().Count("Bar." + kind + "Enter:Floor"), 1);
    EXPECT_EQ(trace().Count("Bar." + kind + "Exit:Floor"), 1);
    EXPECT_EQ(trace().Count("Floor." + kind + "Enter:Bar"), 1);
    EXPECT_GE(trace().Count("Bar." + kind + "Stay:Floor"), 3);
    EXPECT_TRUE(Balanced(trace(), "Bar", kind));
    EXPECT_TRUE(Balanced(trace(), "Floor", kind));
    world.DestroyImmediate(&bar->gameObject());
    world.DestroyImmediate(&floor->gameObject());
  }
}

}  // namespace
}  // namespace eng::test
