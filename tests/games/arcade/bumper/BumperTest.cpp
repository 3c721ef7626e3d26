/*
 * Checks the bumper car game from seating to final points. Open() stores the player settings
 * before the scene loads and fetches the controller a frame later. A ball in a goal costs that
 * seat a life, and a seat with none left loses its car, has its goal walled and is added to the
 * knock-out order, from which the tournament points come. Most tests write the life counts
 * directly and run a few frames to let the controller react, while others launch a ball and follow
 * its bounces. The BumperRules tests call the points and rebound functions without a scene.
 */
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arcade/bumper/bumper.h"
#include "games/arena/soccer/soccer.h"

#include <gtest/gtest.h>

#include <set>

namespace pg {
namespace {
using namespace eng;

class Bumper : public ::testing::Test {
 protected:
  void Open(int people, int needBot = 0, int cups = 0) {
    run.store().SetInt(keys::PlayerNumers, people);
    run.store().SetInt(keys::NeedBot, needBot);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("Bumpercar"));
    run.Frames(1);
    match = MatchController::Current<BumperCarGameController>();
    ASSERT_NE(match, nullptr);
  }
  // False both for a missing object and for one that is inactive or has an inactive parent.
  bool Shown(const std::string& path) {
    GameObject* o = run.world().FindPath(path);
    return o && o->activeInHierarchy();
  }
  // Tells only whether the object exists: FindPath also finds inactive ones, as the seating test
  // needs for the cars of empty seats.
  bool Alive(const std::string& path) { return run.world().FindPath(path) != nullptr; }
  int Explosions() {
    int n = 0;
    // Skips empty slots in the object list and explosions already due to be destroyed.
    for (GameObject* o : run.world().Objects()) n += o && o->name == "BumperExplosion" && !o->destroyRequested();
    return n;
  }
  std::vector<MetalBallScript*> Balls() { return run.world().FindObjectsOfType<MetalBallScript>(); }
  // A ball launched at `at` along `dir` (the spawn points' way).
  MetalBallScript* Launch(Vec2 at, Vec2 dir) {
    // An unturned ball flies up, along +y, hence the -90. For {0, -1} atan2 gives -90 and the turn
    // is -180, which points it down; {1, 1} gives 45 - 90 = -45.
    float deg = std::atan2(dir.y, dir.x) * kRad2Deg - 90;
    GameObject* b = run.world().Instantiate(match->BallPrefab, {at.x, at.y, 0}, Quat::AboutZ(deg));
    return b->GetComponent<MetalBallScript>();
  }

  pgtest::GameRun run{4};
  BumperCarGameController* match = nullptr;
};

TEST_F(Bumper, SeatsLanesWallsAndLivesAsThePlayersAreSeated) {
  // One person gets three bots even with needBot at 0, while two or three people get them only
  // when it is 1. A seat left empty has its goal closed by a wall.
  struct Case {
    int people, needBot;
    std::set<std::string> cars, bots, walls;
  } cases[] = {
      {1, 0, {"Red", "Blue", "Green", "Yellow"}, {"Blue", "Green", "Yellow"}, {}},
      {2, 1, {"Red", "Blue", "Green", "Yellow"}, {"Green", "Yellow"}, {}},
      {2, 0, {"Red", "Blue"}, {}, {"Green", "Yellow"}},
      {3, 1, {"Red", "Blue", "Green", "Yellow"}, {"Yellow"}, {}},
      {3, 0, {"Red", "Blue", "Green"}, {}, {"Yellow"}},
      {4, 0, {"Red", "Blue", "Green", "Yellow"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.people) + (c.needBot ? " with bots" : ""));
    pgtest::GameRun fresh(1);
    fresh.store().SetInt(keys::PlayerNumers, c.people);
    fresh.store().SetInt(keys::NeedBot, c.needBot);
    ASSERT_TRUE(fresh.Open("Bumpercar"));
    fresh.Frames(1);
    for (const char* seat : {"Red", "Blue", "Green", "Yellow"}) {
      SCOPED_TRACE(seat);
      std::string s = seat;
      GameObject* car = fresh.world().FindPath("/Player" + s);
      bool plays = c.cars.count(s) > 0;
      EXPECT_EQ(car->activeInHierarchy(), plays);
      EXPECT_EQ(car->GetComponent<BallPlayerscript>()->IsAIPlayer, c.bots.count(s) > 0);
      EXPECT_EQ(fresh.world().FindPath("/Lanes/" + s)->activeInHierarchy(), plays);
      EXPECT_EQ(fresh.world().FindPath("/BumperHud/Lives" + s)->activeInHierarchy(), plays);
      EXPECT_EQ(fresh.world().FindPath("/Walls/" + s)->activeInHierarchy(), c.walls.count(s) > 0);
    }
  }
}

TEST_F(Bumper, BallsComeEveryFewSecondsFromTheReleaseAtMostFourAtOnce) {
  Open(4);
  // 1.2 s to the release plus 0.75 s is just short of the first ball at 2.0 s; the next 0.1 s
  // passes it.
  run.Seconds(1.2 + 0.75);
  EXPECT_TRUE(Balls().empty());
  run.Seconds(0.1);
  ASSERT_EQ(Balls().size(), 1u) << "the first 0.8 s after the release";
  EXPECT_EQ(match->BallCount, 1);
  // Keep the balls from scoring: every goal closed.
  for (const char* s : {"Red", "Blue", "Green", "Yellow"}) run.world().FindPath(std::string("/Walls/") + s)->SetActive(true);
  // Time for three more balls, which makes four. The two further waits below must add no fifth.
  run.Seconds(2.3 * 3 + 0.1);
  EXPECT_EQ(match->BallCount, 4);
  run.Seconds(2.3 * 2);
  EXPECT_EQ(match->BallCount, 4);
  EXPECT_EQ(Balls().size(), 4u);
}

TEST_F(Bumper, LivesStopAtNoneAndLaterGoalsStillTakeABallOutOfPlay) {
  Open(4);
  match->BallCount = 2;
  match->RedCount = 1;
  match->RedTeam();
  EXPECT_EQ(match->RedCount, 0);
  EXPECT_EQ(match->BallCount, 1);
  // Two more goals with one ball left: the ball count goes from 1 to 0 and stays there, just as
  // the lives do.
  match->RedTeam();
  match->RedTeam();
  EXPECT_EQ(match->RedCount, 0);
  EXPECT_EQ(match->BallCount, 0);
  // The life display is brought up to date by a frame, not by RedTeam() itself.
  run.Frames(1);
  EXPECT_EQ(run.world().FindPath("/BumperHud/LivesRed")->GetComponent<Text>()->text, "0");
}

TEST_F(Bumper, AKnockOutExplodesTheCarOnceAsksForOneVibrationAndWallsTheGoal) {
  int vibrations = 0;
  auto saved = GameServices::triggerVibrate;
  // The hook is global and this lambda holds a reference to a local, so the old one must be put
  // back before the test returns. The body uses EXPECT and not ASSERT, which would leave early and
  // skip that.
  GameServices::triggerVibrate = [&] { ++vibrations; };
  Open(4);
  run.Seconds(1.3);
  match->GreenCount = 0;
  run.Frames(1);
  EXPECT_TRUE(match->IsGreen);
  EXPECT_EQ(Explosions(), 1);
  EXPECT_EQ(vibrations, 1);
  EXPECT_TRUE(Shown("/Walls/Green"));
  EXPECT_FALSE(Shown("/Lanes/Green"));
  // Frames enough for the car to be removed. The explosion outlives it, and the life count still
  // at 0 must not set off a second one.
  run.Frames(5);
  EXPECT_FALSE(Alive("/PlayerGreen"));
  EXPECT_EQ(Explosions(), 1);
  EXPECT_EQ(vibrations, 1);
  int booms = 0;
  for (auto& p : run.engine().audio().Played()) booms += p.clip == "Game.Explosion";
  EXPECT_EQ(booms, 1);
  GameServices::triggerVibrate = saved;
}

TEST_F(Bumper, TwoSeatsOutInOneFrameGoOneAFrameInSeatOrder) {
  Open(4, 0, 1);
  run.Seconds(1.3);
  // Yellow is emptied first, yet Blue goes out first: seat order decides, and Names keeps that
  // order for the points.
  match->YellowCount = 0;
  match->BlueCount = 0;
  run.Frames(1);
  EXPECT_TRUE(match->IsBlue);
  EXPECT_FALSE(match->IsYellow);
  run.Frames(1);
  EXPECT_TRUE(match->IsYellow);
  EXPECT_EQ(match->Names, (std::vector<std::string>{"PlayerBlue", "PlayerYellow"}));
}

TEST_F(Bumper, TwoPeopleWithoutBotsPlayOnlyTheirSidesAndTheFirstOutLoses) {
  Open(2, 0, 1);
  run.Seconds(1.3);
  match->BlueCount = 0;
  // Knock-out, removal of the car and game over take a frame or so each, hence three.
  run.Frames(3);
  ASSERT_TRUE(match->IsGameOver) << "game over the frame after the car is gone";
  EXPECT_EQ(match->ShownWinners(), std::vector<std::string>{"PlayerRed"});
  // The unused seats keep their five lives, so the end must depend on the seats in play and not on
  // all life counts.
  EXPECT_EQ(match->GreenCount, 5);
  EXPECT_EQ(match->YellowCount, 5);
  EXPECT_EQ(run.store().GetInt(kNewCountKeys[0]), 3);
  EXPECT_EQ(run.store().GetInt(kNewCountKeys[1]), 0);
  for (const char* s : {"Red", "Blue", "Green", "Yellow"}) EXPECT_FALSE(Shown(std::string("/Goals/") + s + "/Mouth"));
  EXPECT_FALSE(run.world().FindPath("/PlayerRed")->GetComponent<BallPlayerscript>()->IsMove);
  run.Seconds(3.1);
  EXPECT_EQ(run.engine().scenes().activeName(), "TournamentScene");
}

TEST_F(Bumper, NoCarAtTheStartIsATieThatWritesZerosEvenOutsideATournament) {
  // A left-over 3 from before the match, which the tie must overwrite with 0 although IsCups is 0.
  run.store().SetInt(kNewCountKeys[2], 3);
  Open(0);
  // With no car at all the match still waits for the start: not over at 1.1 s, over at 1.3 s.
  run.Seconds(1.1);
  EXPECT_FALSE(match->IsGameOver);
  run.Seconds(0.2);
  ASSERT_TRUE(match->IsGameOver);
  EXPECT_TRUE(match->DrawShown());
  for (int s = 0; s < kSeats; ++s) EXPECT_EQ(run.store().GetInt(kNewCountKeys[size_t(s)]), 0) << s;
  run.Seconds(2.1);
  EXPECT_TRUE(RunReport::Collect().endReached);
}

TEST_F(Bumper, AFourSeatTournamentScoresTheKnockOutOrder) {
  Open(1, 0, 1);
  run.Seconds(1.3);
  for (int seat : {2, 0, 3}) {
    match->Lives(seat) = 0;
    // Two frames let each knock-out finish before the next, so the order is Green, Red, Yellow.
    // They get 0, 1 and 2 points and Blue, the last one left, gets 3.
    run.Frames(2);
  }
  ASSERT_TRUE(match->IsGameOver);
  EXPECT_EQ(match->ShownWinners(), std::vector<std::string>{"PlayerBlue"});
  int points[kSeats];
  for (int s = 0; s < kSeats; ++s) points[s] = run.store().GetInt(kNewCountKeys[size_t(s)]);
  EXPECT_EQ(points[1], 3);
  EXPECT_EQ(points[2], 0);
  EXPECT_EQ(points[0], 1);
  EXPECT_EQ(points[3], 2);
}

TEST(BumperRules, KnockOutPointsByTheSeatsInPlay) {
  using V = std::vector<PointsWrite>;
  const std::vector<std::string> three = {"PlayerGreen", "PlayerRed", "PlayerYellow"};
  // names lists the seats in the order they went out, and each write is a seat index with its
  // points. With four seats in play the places give 0, 1 and 2; with three, 0 and 1; with two,
  // only 0. A name that is not in play still uses up its place: after "Nobody", Red is second out
  // and gets 1. Five people match no table, so nothing is written.
  struct Case {
    int people, needBot;
    std::vector<std::string> names;
    V writes;
  } cases[] = {
      {1, 0, three, {{2, 0}, {0, 1}, {3, 2}}},
      {4, 1, three, {{2, 0}, {0, 1}, {3, 2}}},
      {2, 1, three, {{2, 0}, {0, 1}, {3, 2}}},
      {3, 0, {"PlayerGreen", "PlayerBlue"}, {{2, 0}, {1, 1}}},  // three seats: 3, 1, 0
      {3, 0, {"PlayerYellow", "PlayerBlue"}, {{1, 1}}},         // Yellow plays no part
      {2, 0, {"PlayerBlue", "PlayerRed"}, {{1, 0}}},
      {4, 0, {"PlayerRed"}, {{0, 0}}},  // places the list does not hold are skipped
      {4, 0, {"Nobody", "PlayerRed"}, {{0, 1}}},
      {5, 0, three, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.people) + " " + std::to_string(c.needBot));
    EXPECT_EQ(bumper::KnockOutPoints(c.people, c.needBot, c.names), c.writes);
  }
}

TEST(BumperRules, ABallMirrorsOffWhatItHitsAndASlowOneLeavesACarFaster) {
  // The expected values follow v - 2(v·n)n. For {2, 0} against {-1, 0} the dot product is -2,
  // which gives {-2, 0}; that speed of 2 is below 5 and the hit is a car, so times 1.5 makes {-3,
  // 0}. A speed of exactly 5 gets no boost.
  struct Case {
    Vec2 before, normal;
    bool car;
    Vec2 after;
  } cases[] = {
      {{3, -4}, {0, 1}, false, {3, 4}},       // off a wall, speed kept
      {{3, -4}, {0, 1}, true, {3, 4}},        // off a car at 5: kept
      {{0, -4}, {0, 1}, true, {0, 6}},        // off a car below 5: half as fast again
      {{0, -4}, {0, 1}, false, {0, 4}},       // a wall never speeds it
      {{2, 0}, {-1, 0}, true, {-3, 0}},
      {{0, 4}, {0, 1}, true, {0, 4}},         // already going away: left alone
  };
  for (const Case& c : cases) {
    Vec2 got = bumper::Rebound(c.before, c.normal, c.car);
    EXPECT_NEAR(got.x, c.after.x, 1e-4f);
    EXPECT_NEAR(got.y, c.after.y, 1e-4f);
  }
}

TEST_F(Bumper, ABallInAGoalCostsOneLifeOnceSinksAndIsGoneThreeSecondsLater) {
  Open(4);
  run.Seconds(1.3);
  // Red's car out of the way, a ball rolling straight into Red's goal.
  run.world().FindPath("/PlayerRed")->transform.SetPosition({2.5f, -3.75f, 0});
  MetalBallScript* ball = Launch({-1.5f, -1.5f}, {0, -1});
  GameObject* obj = &ball->gameObject();
  // The ball is destroyed before the test ends, when obj would point at nothing valid. The handle
  // can still be looked up and then gives null.
  Handle h = obj->handle();
  ASSERT_TRUE(run.RunUntil([&] { return match->RedCount < 5; }, 3));
  EXPECT_EQ(match->RedCount, 4);
  EXPECT_TRUE(ball->scored());
  run.Seconds(1);
  EXPECT_EQ(match->RedCount, 4) << "one goal, however the ball settles";
  Vec2 v = obj->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_LT(v.Length(), 0.2f) << "it comes to rest in the pit";
  EXPECT_GT(obj->GetComponent<ArtRenderer>()->value, 0.99f) << "and sinks out of sight";
  // With the second already run this is 3.1 s after the goal, just past the ball's removal.
  run.Seconds(2.1);
  EXPECT_EQ(run.world().Get(h), nullptr);
}

TEST_F(Bumper, ABallTakesTheDefaultLayerAfterOneAndAHalfSeconds) {
  Open(4);
  MetalBallScript* ball = Launch({0, 0}, {1, 1});
  int spawnLayer = Layers::NameToLayer("BallSpawn");
  run.Frames(1);
  EXPECT_EQ(ball->gameObject().layer, spawnLayer);
  // Launch() takes only the angle from its direction, so {1, 1}, which is longer than 1, still
  // flies at Speed.
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().Length(), ball->Speed, 1e-3f);
  run.Seconds(1.5);
  EXPECT_EQ(ball->gameObject().layer, 0);
  // The shell is an object with a layer of its own, which has to change along with the ball's.
  EXPECT_EQ(ball->Shell->layer, 0);
}

TEST_F(Bumper, ASlowBallLeavesACarHalfAsFastAgain) {
  Open(4);
  run.Seconds(1.3);
  GameObject* red = run.world().FindPath("/PlayerRed");
  red->transform.SetPosition({0, -3.75f, 0});
  MetalBallScript* ball = Launch({0, -1}, {0, -1});
  // Set before the ball's first frame, so it flies at 3 from the start. That is below 5, so the
  // car sends it back at 3 x 1.5 = 4.5.
  ball->Speed = 3;
  // The ball falls towards the car, so a positive y speed means it has bounced.
  ASSERT_TRUE(run.RunUntil([&] { return ball->GetComponent<Rigidbody2D>()->velocity().y > 0; }, 2));
  run.Frames(1);
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, 4.5f, 0.05f);
}

}  // namespace
}  // namespace pg
