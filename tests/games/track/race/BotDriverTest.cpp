// The bot driver: avoidance rays, waypoints, stuck recovery round the closed loop.
#include "RaceFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using namespace eng;
using pg::AIcarScript;
using racetest::RaceRun;

// A bot alone in the oval's infield, facing +x, with waypoints of its own.
struct LoneBot {
  RaceRun race{{.players = 0}};
  AIcarScript* bot = nullptr;
  std::vector<GameObject*> marks;

  explicit LoneBot(std::vector<Vec2> waypoints, int curnode = 0) {
    GameObject* o = race.run().Find("/Bots/PlayerBlue");
    o->SetActive(true);
    race.run().Frames(1);  // Start: takes the map's waypoints, which the test replaces
    bot = o->GetComponent<AIcarScript>();
    bot->nodes.clear();
    for (Vec2 w : waypoints) {
      GameObject* n = race.run().world().Create("Waypoint");
      n->transform.SetPosition({w, 0});
      bot->nodes.emplace_back(n);
    }
    bot->curnode = curnode;
    Place({0, 0}, 0);
    bot->LastRotation = Quat::AboutZ(0);
  }
  void Place(Vec2 at, float degrees) {
    bot->transform().SetPosition({at, 0});
    bot->transform().SetRotation(Quat::AboutZ(degrees));
    bot->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  }
  // A small obstacle; tagged "Wheels" it reads as another car.
  GameObject* Block(Vec2 at, const char* tag, Vec2 size = {0.16f, 0.16f}) {
    GameObject* b = race.run().world().Create("Block");
    b->tag = tag;
    b->transform.SetPosition({at, 0});
    b->AddComponent<BoxCollider2D>()->size = size;
    return b;
  }
  float Turned() const { return bot->transform().angleZ(); }
  void Step() {
    Time::deltaTime = Time::fixedDeltaTime;
    bot->FixedUpdate();
  }
};

struct AvoidCase {
  const char* name;
  bool left, right;
  const char* tag;
  float expectDegrees;  // after one step from 0 towards a waypoint at 20 degrees
};
void PrintTo(const AvoidCase& c, std::ostream* os) { *os << c.name; }

class Avoidance : public ::testing::TestWithParam<AvoidCase> {};

TEST_P(Avoidance, RaysOnCarsTurnTowardsAMultipleOfTheWaypointBearing) {
  const AvoidCase& c = GetParam();
  float b = 20 * kDeg2Rad;
  LoneBot t({{6 * std::cos(b), 6 * std::sin(b)}});
  t.bot->IsSMove = true;
  // Each ray starts 0.4 ahead and 0.2 to its side and leans 30 degrees out; a block sits on it.
  Vec2 leftDir{std::cos(30 * kDeg2Rad), std::sin(30 * kDeg2Rad)}, rightDir{leftDir.x, -leftDir.y};
  if (c.left) t.Block(Vec2{0.4f, 0.2f} + leftDir * 0.35f, c.tag);
  if (c.right) t.Block(Vec2{0.4f, -0.2f} + rightDir * 0.35f, c.tag);
  t.Step();
  EXPECT_EQ(t.bot->avoiding, c.expectDegrees != 1.6f);
  EXPECT_NEAR(t.Turned(), c.expectDegrees, 0.05f);
}

// Avoiding moves 5 x 0.02 of the way to multiplier x 20 degrees; steering 4 x 0.02 of the way to 20.
INSTANTIATE_TEST_SUITE_P(Rays, Avoidance,
                         ::testing::Values(AvoidCase{"None", false, false, "Wheels", 1.6f},
                                           AvoidCase{"LeftOnly", true, false, "Wheels", 6.0f},
                                           AvoidCase{"RightOnly", false, true, "Wheels", 6.0f},
                                           AvoidCase{"Both", true, true, "Wheels", 12.0f},
                                           AvoidCase{"WallsAreNotCars", true, true, "Wall", 1.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Avoidance, LapTriggersDoNotHideACar) {
  float b = 20 * kDeg2Rad;
  LoneBot t({{6 * std::cos(b), 6 * std::sin(b)}});
  t.bot->IsSMove = true;
  Vec2 leftDir{std::cos(30 * kDeg2Rad), std::sin(30 * kDeg2Rad)};
  GameObject* gate = t.Block(Vec2{0.4f, 0.2f} + leftDir * 0.15f, "Track2", {0.05f, 1.0f});
  gate->layer = Layers::NameToLayer("Ignore Raycast");
  gate->GetComponent<BoxCollider2D>()->isTrigger = true;
  t.Block(Vec2{0.4f, 0.2f} + leftDir * 0.35f, "Wheels");
  t.Step();
  EXPECT_TRUE(t.bot->avoiding);
}

TEST(Waypoints, ReachingOneMovesToTheNextAndWrapsAtTheEnd) {
  LoneBot t({{0.5f, 0}, {3, 0}, {3, 3}}, 0);
  t.bot->IsSMove = true;
  t.Step();
  EXPECT_EQ(t.bot->curnode, 1);
  t.bot->curnode = 2;
  t.Place({3, 2.5f}, 90);
  t.Step();
  EXPECT_EQ(t.bot->curnode, 0);
}

TEST(Waypoints, AStoppedBotHoldsTheFacingItWasCreatedWith) {
  LoneBot t({{3, 3}});
  t.bot->IsSMove = false;
  t.bot->LastRotation = Quat::AboutZ(-30);
  t.Place({0, 0}, 45);
  t.Step();
  EXPECT_NEAR(t.Turned(), -30, 1e-3);
}

TEST(StuckRecovery, PressedOnAWallItJumpsBackTwoWaypointsRoundTheLoop) {
  // Six waypoints; it drives to waypoint 1 behind a wall, so "two back" wraps to waypoint 5.
  std::vector<Vec2> w{{-3, -2}, {4, 0}, {4, 2}, {0, 3}, {-3, 3}, {-4, 1}};
  LoneBot t(w, 1);
  t.race.run().Frames(1);
  t.Block({0.43f + 0.2f, 0}, "Wall", {0.4f, 2.0f});  // touching the nose
  t.bot->IsSMove = true;
  double start = Time::time;
  bool jumped =
      t.race.run().RunUntil([&] { return Vec2::Distance(t.bot->transform().position().xy(), w[5]) < 0.05f; }, 4);
  ASSERT_TRUE(jumped);
  EXPECT_NEAR(Time::time - start, 2.5, 0.15);
  EXPECT_EQ(t.bot->curnode, 5);
  EXPECT_TRUE(t.race.run().Find("/Bots/PlayerBlue/WhiteBody")->activeSelf()) << "it blinks";
  EXPECT_FLOAT_EQ(t.bot->Restarttimer, 0);
}

TEST(StuckRecovery, StuckTimeAddsUpOverContactsAndRepeatsWhileTheContactLasts) {
  LoneBot t({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 0);
  t.bot->IsSMove = true;
  // Stuck time counts in physics steps.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      Time::deltaTime = Time::fixedDeltaTime;
      t.bot->FixedUpdate();
    }
  };
  const int perSecond = int(std::lround(1 / Time::fixedDeltaTime));
  Collision2D touch;
  t.bot->MoveSpeed = 0.5f;
  t.bot->OnCollisionEnter2D(touch);
  frames(perSecond * 3 / 2);  // 1.5 s
  t.bot->OnCollisionExit2D(touch);
  frames(perSecond);  // not counted
  EXPECT_EQ(t.bot->curnode, 0);
  t.bot->OnCollisionEnter2D(touch);
  frames(perSecond + 1);  // another 1 s: 2.5 s in all
  EXPECT_EQ(t.bot->curnode, 2);
  frames(1);  // it stands on waypoint 2 and heads for 3
  EXPECT_EQ(t.bot->curnode, 3);
  frames(perSecond * 5 / 2 + 1);  // and again 2.5 s later while the contact lasts: back to 1, on to 2
  EXPECT_EQ(t.bot->curnode, 2);
  // A touch at speed does not start the timer.
  t.bot->OnCollisionExit2D(touch);
  t.bot->MoveSpeed = 2;
  t.bot->OnCollisionEnter2D(touch);
  EXPECT_FALSE(t.bot->IsRestartTimer);
}

TEST(BotFinish, InATournamentItStopsAndTurnsBackToItsStartingFacing) {
  RaceRun race({.players = 1, .cups = 1});
  race.Release();
  auto* bot = race.Car(2)->GetComponent<AIcarScript>();
  ASSERT_NE(bot, nullptr);
  Quat created = bot->LastRotation;
  bot->transform().SetRotation(Quat::AboutZ(created.ZDegrees() + 70));
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(2);
  EXPECT_FALSE(bot->IsSMove);
  EXPECT_EQ(race.controller().Names, std::vector<std::string>{"PlayerGreen"});
  race.run().Frames(3);
  EXPECT_NEAR(bot->transform().angleZ(), created.ZDegrees(), 1e-3);
  for (int s : {0, 1, 3}) EXPECT_TRUE(race.Driver(s)->IsSMove) << "the others race on";
}

}  // namespace
