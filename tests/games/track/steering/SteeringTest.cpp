// The steering behaviour, the mallet bot on a small table and the path followers.
#include "support/GameFixture.h"

#include "games/track/steering/steering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace eng;
using pg::AiSteer;

// An empty top-down world; objects are made in the tests.
struct Field {
  pgtest::GameRun run;
  explicit Field(const std::string& json = R"({"scene": "Field", "objects": []})") {
    run.AddScene("Field", json);
    EXPECT_TRUE(run.Open("Field"));
    run.Frames(1);
  }
  // A released steerer on a frictionless body, made inactive so the fields are set before Awake.
  AiSteer& Steerer(Vec2 at, bool is3D = false) {
    GameObject* o = run.world().Create("Steerer");
    o->SetActive(false);
    if (is3D) {
      o->transform.SetPosition({at.x, 0, at.y});
    } else {
      o->transform.SetPosition({at, 0});
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->gravityScale = 0;
      o->AddComponent<CircleCollider2D>()->radius = 0.2f;
    }
    o->AddComponent<Animator>();
    o->AddComponent<AudioSource>();
    auto* s = o->AddComponent<AiSteer>();
    s->is3D = is3D;
    s->Step1 = ClipRef("Game.Step1");
    s->Step2 = ClipRef("Game.Step2");
    s->IsSMove = true;
    o->SetActive(true);
    return *s;
  }
  int Footsteps() {
    int n = 0;
    for (const PlayRecord& p : Audio()->Played()) n += p.clip == "Game.Step1" || p.clip == "Game.Step2";
    return n;
  }
  // Runs `step` inside each of the next `steps` physics steps.
  void Steps(int steps, std::function<void()> step) {
    auto* hook = run.world().Create("Hook")->AddComponent<Hook>();
    int left = steps;
    hook->fn = [&] {
      if (left-- > 0) step();
    };
    while (left > 0) run.Frames(1);
    run.world().Destroy(&hook->gameObject());
    run.Frames(1);
  }
  struct Hook : Behaviour {
    std::function<void()> fn;
    void FixedUpdate() override { fn(); }
  };
};

float Heading(const AiSteer& s) { return s.rb.heading(); }

TEST(AiSteer, AReleasedBodyAtRestStillStepsButWalksOnlyAtTopSpeed) {
  Field f;
  AiSteer& s = f.Steerer({0, 0});
  Animator& anim = *s.GetComponent<Animator>();
  Audio()->ClearPlayed();
  // 0.02 s steps: the timer passes 0.25 s at the 13th step.
  f.Steps(52, [&] { s.Steer({0, 0, 0}); });
  EXPECT_EQ(f.Footsteps(), 4) << "footsteps at rest";
  EXPECT_NE(anim.currentClip(), "PlayerMoveAnimation");

  f.Steps(50, [&] { s.Steer({50, 0, 0}); });
  EXPECT_NEAR(s.rb.velocity().Length(), s.maxVelocity, 1e-3f) << "cut to the top speed";
  EXPECT_EQ(anim.currentClip(), "PlayerMoveAnimation");

  // Held: the stand clip, the step timer back to 0, no acceleration.
  s.IsSMove = false;
  Vec3 before = s.rb.velocity();
  Audio()->ClearPlayed();
  f.Steps(25, [&] { s.Steer({0, 50, 0}); });
  EXPECT_EQ(anim.currentClip(), "PlayerStopAnimation");
  EXPECT_EQ(s.StepTimer, 0);
  EXPECT_EQ(f.Footsteps(), 0);
  EXPECT_LE(s.rb.velocity().y, before.y + 1e-4f);
}

TEST(AiSteer, SeekAndArriveAccelerations) {
  Field f;
  AiSteer& s = f.Steerer({0, 0});
  f.run.Frames(1);
  Vec3 seek = s.Seek({3, 4, 7});  // the depth is dropped in 2D
  EXPECT_NEAR(seek.x, 6, 1e-4f);
  EXPECT_NEAR(seek.y, 8, 1e-4f);
  EXPECT_EQ(seek.z, 0);
  EXPECT_NEAR(s.Seek({0, -2, 0}, 3).y, -3, 1e-4f);

  // Far: full speed wanted, the acceleration capped.
  Vec3 far = s.Arrive({5, 0, 0});
  EXPECT_NEAR(far.Length(), s.maxAcceleration, 1e-3f);
  // Inside the slow radius at rest: speed maxVelocity·d/slowRadius over timeToTarget.
  s.maxAcceleration = 1000;
  Vec3 near = s.Arrive({0.5f, 0, 0});
  EXPECT_NEAR(near.x, s.maxVelocity * 0.5f / s.timeToTarget, 1e-2f);

  // Within 0.005 of the target the body stops dead.
  s.rb.SetVelocity({2, 1, 0});
  Vec3 stop = s.Arrive({0.004f, 0, 0});
  EXPECT_EQ(stop.Length(), 0);
  EXPECT_EQ(s.rb.velocity().Length(), 0);
}

TEST(AiSteer, InterposeArrivesBetweenWhereTwoMoversWillBe) {
  Field f;
  AiSteer& s = f.Steerer({0, 0});
  AiSteer& a = f.Steerer({4, 2});
  AiSteer& b = f.Steerer({4, -2});
  f.run.Frames(1);
  a.rb.SetVelocity({0, 1, 0});
  b.rb.SetVelocity({0, 1, 0});
  s.maxAcceleration = 1000;
  Vec3 got = s.Interpose(a.rb, b.rb);
  // The midpoint (4, 0) is 4 away: 4 / 3.5 s ahead both movers are 1.14 higher.
  float t = 4 / s.maxVelocity;
  Vec3 want = s.Arrive({4, t, 0});
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(AiSteer, FacingTurnsAlongTheShorterArcAndAZeroDirectionKeepsIt) {
  Field f;
  AiSteer& s = f.Steerer({0, 0});
  f.run.Frames(1);
  s.rb.SetHeading(170);
  s.LookAtDirection(Vec3{0, 0, 0});
  EXPECT_NEAR(Heading(s), 170, 1e-3f);
  // From 170 to -170 is 20 degrees through 180, a share turnSpeed·dt of it per call.
  s.turnSpeed = 0.5f / Time::deltaTime;
  s.LookAtDirection(-170.0f);
  EXPECT_NEAR(std::remainder(Heading(s) - 180, 360.0f), 0, 1e-2f);
  s.turnSpeed = 1000;
  s.LookAtDirection(Quat::AboutZ(-90));
  EXPECT_NEAR(Heading(s), -90, 1e-3f);

  EXPECT_TRUE(s.IsInFront({0, -3, 0}));
  EXPECT_FALSE(s.IsInFront({0, 3, 0}));
  EXPECT_TRUE(s.IsFacing({1, -1, 0}, 0.7f));
  EXPECT_FALSE(s.IsFacing({1, -1, 0}, 0.71f));
}

TEST(AiSteer, SmoothingFacesTheAverageOfTheLastFiveVelocities) {
  Field f;
  AiSteer& s = f.Steerer({0, 0});
  f.run.Frames(1);
  s.turnSpeed = 1e4f;  // the whole turn at once
  auto feed = [&](Vec3 v) {
    s.rb.SetVelocity(v);
    s.LookWhereYoureGoing();
  };
  for (int i = 0; i < 4; ++i) feed({1, 0, 0});
  feed({0, 1, 0});
  EXPECT_NEAR(Heading(s), std::atan2(0.2f, 0.8f) * kRad2Deg, 1e-2f);
  feed({0, 1, 0});  // the oldest (1, 0) drops out
  EXPECT_EQ(s.velocitySamples.size(), 5u);
  EXPECT_NEAR(Heading(s), std::atan2(0.4f, 0.6f) * kRad2Deg, 1e-2f);
  s.smoothing = false;
  feed({0, 1, 0});
  EXPECT_NEAR(Heading(s), 90, 1e-2f);
}

TEST(AiSteer, ThreeDWorksInTheGroundPlaneAndTurnsAboutTheVertical) {
  Field f;
  AiSteer& s = f.Steerer({0, 0}, true);
  f.run.Frames(1);
  s.turnSpeed = 1e4f;
  f.Steps(25, [&] {
    s.Steer(s.Seek({0, 9, 5}));  // the height is dropped
    s.LookWhereYoureGoing();
  });
  Vec3 at = s.transform().position();
  EXPECT_GT(at.z, 0.5f);
  EXPECT_NEAR(at.x, 0, 1e-3f);
  EXPECT_NEAR(at.y, 0, 1e-3f);
  // Heading along +z is -90 degrees about the vertical.
  EXPECT_NEAR(Heading(s), -90, 1e-2f);

  struct Case {
    float o;
    bool is3D;
    Vec3 v;
  } cases[] = {{0, false, {1, 0, 0}}, {kPi / 2, false, {0, 1, 0}}, {kPi / 2, true, {0, 0, -1}}, {-kPi / 2, true, {0, 0, 1}}};
  for (const Case& c : cases) {
    Vec3 v = AiSteer::OrientationToVector(c.o, c.is3D);
    EXPECT_NEAR(v.x, c.v.x, 1e-5f);
    EXPECT_NEAR(v.y, c.v.y, 1e-5f);
    EXPECT_NEAR(v.z, c.v.z, 1e-5f);
    EXPECT_NEAR(AiSteer::VectorToOrientation(v, c.is3D), c.o, 1e-5f);
  }
}

// A table 4 wide: the bot's half above y = 0, its zone x in [-1.5, 1.5] and y in [0.5, 3], home at y 2.5.
const char* kTable = R"({"scene": "Field", "objects": [
  {"name": "Puck", "position": [0, 1.5], "components": [
    {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.2}]},
  {"name": "Mallet", "layer": "Player", "position": [0, 2.5], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"},
    {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
    {"type": "AiScript", "MaxMovementSpeed": 4, "CheckTarget": "@/Mallet/Eye",
     "PlayerBoundaryHolder": "@/Zone", "PuckBoundaryHolder": "@/Half"}],
   "children": [{"name": "Eye", "components": [{"type": "Sense", "checkRadius": 20, "CheckLayers": ["Default"]}]}]},
  {"name": "Zone", "children": [{"name": "Top", "position": [0, 3]}, {"name": "Bottom", "position": [0, 0.5]},
                                {"name": "Left", "position": [-1.5, 0]}, {"name": "Right", "position": [1.5, 0]}]},
  {"name": "Half", "children": [{"name": "Top", "position": [0, 4]}, {"name": "Bottom", "position": [0, 0]},
                                {"name": "Left", "position": [-2, 0]}, {"name": "Right", "position": [2, 0]}]}
]})";

TEST(AiScript, ChasesThePuckInItsZoneAndKeepsOneOffsetWhileItIsAway) {
  Field f(kTable);
  auto& bot = *f.run.Find("/Mallet")->GetComponent<pg::AiScript>();
  auto& puck = *f.run.Find("/Puck")->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(bot.playerBoundary.Left, -1.5f);
  EXPECT_FLOAT_EQ(bot.puckBoundary.Down, 0);
  EXPECT_FLOAT_EQ(bot.startingPosition.y, 2.5f);
  f.run.Seconds(0.8);
  EXPECT_FALSE(bot.StartThink) << "it thinks 1 s after it is enabled";
  EXPECT_NEAR(bot.transform().position().y, 2.5f, 1e-4f);
  f.run.Seconds(0.4);
  ASSERT_TRUE(bot.StartThink);

  // In its half, far to the side: it heads for the puck, clamped into its zone.
  puck.MovePosition({3, 1});
  f.run.Frames(3);
  EXPECT_NEAR(bot.targetPosition.x, 1.5f, 1e-4f);
  EXPECT_NEAR(bot.targetPosition.y, 1, 1e-4f);
  EXPECT_TRUE(bot.isFirstTimeInOpponentsHalf);

  // Over there: back to the home line, one offset for the whole visit.
  puck.MovePosition({0.2f, -2});
  f.run.Frames(2);
  float offset = bot.offsetXFromTarget;
  EXPECT_FALSE(bot.isFirstTimeInOpponentsHalf);
  EXPECT_GE(offset, -1);
  EXPECT_LE(offset, 1);
  for (float x : {-0.4f, 0.3f, 1.0f}) {
    puck.MovePosition({x, -1.5f});
    f.run.Frames(4);
    EXPECT_EQ(bot.offsetXFromTarget, offset);
    EXPECT_NEAR(bot.targetPosition.x, std::clamp(x + offset, -1.5f, 1.5f), 1e-4f);
    EXPECT_NEAR(bot.targetPosition.y, 2.5f, 1e-4f);
  }
  f.run.Seconds(2);
  EXPECT_NEAR(bot.transform().position().y, 2.5f, 1e-3f);

  // Back in its half the offset may be drawn anew on the next visit.
  puck.MovePosition({0, 1});
  f.run.Frames(2);
  EXPECT_TRUE(bot.isFirstTimeInOpponentsHalf);
}

TEST(AiScript, ItsTriggerMarksWhatItMeetsAsField) {
  Field f(kTable);
  GameObject* puck = f.run.Find("/Puck");
  puck->GetComponent<Rigidbody2D>()->MovePosition({0, 2.5f});
  f.run.Frames(3);
  EXPECT_EQ(puck->tag, "Field");
}

// A square path with a nested waypoint, depth first: A, A1, B, C.
const char* kPath = R"({"scene": "Field", "objects": [
  {"name": "Path", "components": [{"type": "TransformPathScript"}], "children": [
    {"name": "A", "position": [2, 0], "children": [{"name": "A1", "position": [2, 2]}]},
    {"name": "B", "position": [0, 2]}, {"name": "C", "position": [0, 0]}]},
  {"name": "Runner", "position": [0, 0], "components": [
    {"type": "MoveOnPath", "PathToFollow": "@/Path", "speed": 6, "ReachDistance": 0.1}]},
  {"name": "Trap", "position": [-3, 0], "components": [
    {"type": "MoveOnPathScript", "PathToFollow": "@/Path", "CurrentWayPointID": 2, "speed": 4}]}
]})";

TEST(Paths, AFollowerCirclesTheWaypointsInHierarchyOrder) {
  Field f(kPath);
  auto& path = *f.run.Find("/Path")->GetComponent<pg::TransformPathScript>();
  ASSERT_EQ(path.Points().size(), 4u);
  EXPECT_EQ(path.Points()[1]->name, "A1");
  auto& runner = *f.run.Find("/Runner")->GetComponent<pg::MoveOnPath>();
  std::vector<int> seen{runner.CurrentWayPointID};
  for (int i = 0; i < 200; ++i) {
    f.run.Frames(1);
    if (runner.CurrentWayPointID != seen.back()) seen.push_back(runner.CurrentWayPointID);
  }
  ASSERT_GE(seen.size(), 6u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST(Paths, ASlowFollowerNeverLeavesItsWaypoint) {
  Field f(kPath);
  auto& runner = *f.run.Find("/Runner")->GetComponent<pg::MoveOnPath>();
  runner.speed = 0;
  Vec2 at = runner.transform().position().xy();
  f.run.Seconds(5);
  EXPECT_EQ(runner.CurrentWayPointID, 0);
  EXPECT_EQ(runner.transform().position().xy(), at);
}

TEST(Paths, ATrapSlidesToItsOneWaypointOnceReleasedAndStays) {
  Field f(kPath);
  auto& trap = *f.run.Find("/Trap")->GetComponent<pg::MoveOnPathScript>();
  f.run.Seconds(1);
  EXPECT_EQ(trap.transform().position().xy(), Vec2(-3, 0)) << "idle until released";
  trap.IsMove = true;
  f.run.Seconds(0.5);
  EXPECT_NEAR(trap.transform().position().x, -3 + 4 * 0.5f * (3 / std::sqrt(13.0f)), 0.05f);
  f.run.Seconds(3);
  EXPECT_EQ(trap.transform().position().xy(), Vec2(0, 2));
  EXPECT_EQ(trap.CurrentWayPointID, 2) << "it never moves on";
  trap.CurrentWayPointID = 9;  // past the end: the first waypoint
  f.run.Seconds(3);
  EXPECT_EQ(trap.CurrentWayPointID, 0);
  EXPECT_EQ(trap.transform().position().xy(), Vec2(2, 0));
}

}  // namespace
