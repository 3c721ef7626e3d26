/*
 * Steps small worlds to check hinge and distance joints: swing limits, a motor, breaking under
 * load and losing the connected body. The fixture starts without gravity, so the bar falls just in
 * the swing test, which sets it. Pendulum stores both probes in the fixture, where Angle and the
 * tests read them after stepping.
 */
#include "PhysicsFixture.h"

namespace eng::test {
namespace {

class JointTest : public PhysicsFixture {
 protected:
  // A bar hanging on a hinge at the origin from a kinematic pin, its centre at `at`.
  HingeJoint2D* Pendulum(Vec2 at) {
    pin = Ball("Pin", {0, 0}, 0.1f, Kind::Kinematic);
    bar = Box("Bar", at, {0.4f, 0.2f}, Kind::Dynamic);
    auto* h = bar->gameObject().AddComponent<HingeJoint2D>();
    h->connectedBody = BodyOf(pin);
    // The pin's place as seen from the unturned bar: a centre at {1, 0} gives {-1, 0}.
    h->anchor = (Vec2{0, 0} - at);
    return h;
  }
  float Angle() { return std::atan2(Pos(bar).y, Pos(bar).x) * kRad2Deg; }
  Probe* pin = nullptr;
  Probe* bar = nullptr;
};

TEST_F(JointTest, AHingeHoldsItsAnchorAndALimitHoldsTheSwing) {
  physics.gravity = {0, -9.81f};
  struct Case {
    const char* name;
    bool limited;
    float lowest;  // the bar's angle about the pin may not go below this
  } cases[] = {{"free: it swings through the bottom", false, -181}, {"limited to 30 degrees either way", true, -40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HingeJoint2D* h = Pendulum({1, 0});
    h->useLimits = c.limited;
    h->limits = {-30, 30};
    float low = 0;
    for (int i = 0; i < 100; ++i) {
      StepSeconds(0.02f);
      low = std::min(low, Angle());
      EXPECT_NEAR((Pos(bar) - Pos(pin)).Length(), 1, 0.05f);
    }
    // atan2 gives nothing below -180, so -181 lets the free swing pass here; the limited one gets
    // 10 degrees of slack beyond -30.
    EXPECT_GE(low, c.lowest);
    if (c.limited)
      EXPECT_NEAR(Angle(), -30, 3);  // resting on the limit
    else
      EXPECT_LT(low, -90);
    world.DestroyImmediate(&pin->gameObject());
    world.DestroyImmediate(&bar->gameObject());
  }
}

TEST_F(JointTest, AMotorTurnsTheBodyAtItsSpeed) {
  HingeJoint2D* h = Pendulum({1, 0});
  h->useMotor = true;
  h->motorSpeed = 90;
  h->maxMotorTorque = 1000;
  StepSeconds(1);
  EXPECT_NEAR(Angle(), 90, 5);
  EXPECT_NEAR(h->jointAngle(), 90, 5);
}

TEST_F(JointTest, ADistanceJointKeepsItsLengthAndBreaksUnderTooMuchPull) {
  Probe* a = Ball("A", {0, 0}, 0.2f, Kind::Kinematic);
  Probe* b = Ball("B", {2, 0}, 0.2f, Kind::Dynamic);
  auto* d = b->gameObject().AddComponent<DistanceJoint2D>();
  d->connectedBody = BodyOf(a);
  d->breakForce = 50;
  // Across the joint, so b circles a: about 1.5 units of arc at radius 2 in half a second.
  BodyOf(b)->SetVelocity({0, 3});
  StepSeconds(0.5f);
  EXPECT_NEAR((Pos(b) - Pos(a)).Length(), 2, 0.05f);
  EXPECT_FALSE(d->broken());
  for (int i = 0; i < 10 && !d->broken(); ++i) {
    BodyOf(b)->AddForce({400, 0}, ForceMode2D::Impulse);
    StepSeconds(0.04f);
  }
  EXPECT_TRUE(d->broken());
  StepSeconds(0.5f);
  EXPECT_GT((Pos(b) - Pos(a)).Length(), 3);
}

TEST_F(JointTest, AJointWhoseBodyGoesAwayForgetsIt) {
  HingeJoint2D* h = Pendulum({1, 0});
  StepSeconds(0.1f);
  // Without this, a joint that was never made would pass the null check below.
  ASSERT_NE(h->joint(), nullptr);
  world.Destroy(&pin->gameObject());
  StepSeconds(0.1f);
  EXPECT_EQ(h->joint(), nullptr);
  world.DestroyImmediate(&bar->gameObject());  // releases nothing twice
}

}  // namespace
}  // namespace eng::test
