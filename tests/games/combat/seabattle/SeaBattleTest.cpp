#include "GameFixture.h"

#include "framework/framework.h"
#include "games/combat/seabattle/seabattle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pg {
namespace {
using namespace eng;

class SeaBattle : public ::testing::Test {
 protected:
  void Open(int people, int bots = 0) {
    run.store().SetInt(keys::PlayerNumers, people);
    run.store().SetInt(keys::NeedBot, bots);
    ASSERT_TRUE(run.Open("SeaBattle"));
    run.Frames(1);
    c = MatchController::Current<SeaBattleController>();
    ASSERT_NE(c, nullptr);
  }
  SeaBattlePlayer& Cannon(const std::string& path) { return *run.Find(path)->GetComponent<SeaBattlePlayer>(); }
  int Balls(const std::string& name) {
    int n = 0;
    for (auto* b : run.world().FindObjectsOfType<CannonBallScript>())
      n += b->gameObject().name == name && !b->gameObject().destroyRequested();
    return n;
  }
  // A ball of `seat`'s colour hitting a ship named `ship` where it stands.
  void Hit(const std::string& ball, const std::string& ship) {
    GameObject* s = run.world().CreateUnbuilt(ship, nullptr);
    s->transform.localPosition = {0, 2, 0};
    run.world().FinishBuild(s);
    GameObject* b = run.world().CreateUnbuilt(ball, nullptr);
    auto* script = b->AddComponent<CannonBallScript>();
    run.world().FinishBuild(b);
    run.Frames(1);
    Collision2D hit;
    hit.gameObject = s;
    script->OnCollisionEnter2D(hit);
    script->OnCollisionEnter2D(hit);  // a second contact of the same step counts once
    run.Frames(1);
  }

  pgtest::GameRun run{7};
  SeaBattleController* c = nullptr;
};

TEST_F(SeaBattle, SeatsGetTheirCannonsJoysticksAndBadges) {
  Open(2, 1);
  EXPECT_TRUE(run.Find("/Cannons/PlayerRed")->activeInHierarchy());
  EXPECT_TRUE(run.Find("/Cannons/PlayerBlue")->activeInHierarchy());
  EXPECT_FALSE(run.Find("/Cannons/PlayerGreen")->activeInHierarchy());
  EXPECT_TRUE(run.Find("/Bots/PlayerGreen")->activeInHierarchy());
  EXPECT_TRUE(Cannon("/Bots/PlayerYellow").IsAIPlayer);
  EXPECT_FALSE(Cannon("/Bots/PlayerYellow").IsReady) << "a bot loads first";
  EXPECT_TRUE(Cannon("/Cannons/PlayerRed").IsReady);
  EXPECT_TRUE(run.Find("/SeaHud/JoystickBlue")->activeInHierarchy());
  EXPECT_FALSE(run.Find("/SeaHud/JoystickGreen")->activeInHierarchy());
  EXPECT_TRUE(run.Find("/SeaHud/ScoreGreen")->activeInHierarchy());
  EXPECT_EQ(c->ActivePlayers.size(), 4u);
}

TEST_F(SeaBattle, PullDrawsTheRopesAndLettingGoFiresTheOtherWay) {
  Open(4);
  run.Seconds(1.3);
  SeaBattlePlayer& red = Cannon("/Cannons/PlayerRed");
  ASSERT_TRUE(red.IsSMove);
  // Pull down and to the left: the ball should fly up and to the right.
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{-0.6f, -0.8f});
  run.Seconds(0.8);
  EXPECT_TRUE(red.isFire);
  EXPECT_FALSE(red.isShoot);
  EXPECT_GT(red.Pull, 0.5f) << "the ropes are drawn";
  EXPECT_EQ(Balls("ShipRed"), 0);
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 0.0f});
  run.Frames(2);
  ASSERT_EQ(Balls("ShipRed"), 1);
  EXPECT_FALSE(red.IsReady);
  CannonBallScript* ball = run.world().FindObjectOfType<CannonBallScript>();
  Vec2 v = ball->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_GT(v.x, 0);
  EXPECT_GT(v.y, 0);
  EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(0.8f, 0.6f), 0.15f);
  EXPECT_NEAR(v.Length(), red.ShotSpeed, 0.6f) << "the cannon aims with the ball's own launch speed";
  // Reloaded 2 s after the shot, not before.
  run.Seconds(1.8);
  EXPECT_FALSE(red.IsReady);
  run.Seconds(0.3);
  EXPECT_TRUE(red.IsReady);
}

TEST_F(SeaBattle, LettingGoWithoutADrawFiresNothing) {
  Open(4);
  run.Seconds(1.3);
  SeaBattlePlayer& red = Cannon("/Cannons/PlayerRed");
  red.IsReady = false;  // still reloading while it is pulled
  red.isShoot = true;
  red.ReloadTimer = -5;
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.5f, -0.5f});
  run.Seconds(0.3);
  EXPECT_FALSE(red.isFire);
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 0.0f});
  run.Seconds(0.3);
  EXPECT_EQ(Balls("ShipRed"), 0);
  EXPECT_EQ(red.Shots, 0);
}

TEST_F(SeaBattle, HitsScoreByColourAndOwnShipsGoBelowZero) {
  Open(4);
  Hit("ShipBlue", "ShipGreen");
  EXPECT_EQ(c->ColorCount[1], 1);
  Hit("ShipRed", "ShipRed");
  Hit("ShipRed", "ShipRed");
  EXPECT_EQ(c->ColorCount[0], -2);
  EXPECT_EQ(c->ColorCount[2], 0) << "the sunk ship's seat is not charged";
  run.Frames(2);
  EXPECT_EQ(c->RedValue, -2);
  EXPECT_EQ(c->BlueValue, 1);
  EXPECT_EQ(run.world().Find("ShipGreen"), nullptr) << "the ship is sunk";
}

TEST_F(SeaBattle, SlowBallsInTheWaterAndOldBallsGoWithoutScoring) {
  Open(4);
  run.Seconds(1.3);
  auto launch = [&](Vec2 at, float angle) {
    GameObject* b = run.world().Instantiate(Cannon("/Cannons/PlayerRed").CannonBall, Vec3(at), Quat::AboutZ(angle));
    b->name = "ShipRed";
    return Ref<GameObject>(b);
  };
  // Straight down into the sea in the middle of the harbour, where no ship sails: it slows in the
  // water and goes under.
  Ref<GameObject> dive = launch({0, 2}, -90);
  // Straight up at the top of its climb it is slow too, but not in the water: it flies on.
  Ref<GameObject> lob = launch({0, 3}, 90);
  bool lobSlowInAir = false;
  for (int f = 0; f < 80; ++f) {
    run.Frames(1);
    if (auto* l = lob.get()) lobSlowInAir = lobSlowInAir || l->GetComponent<CannonBallScript>()->MoveSpeed <= 3.5f;
  }
  EXPECT_FALSE(dive) << "the ball went under";
  EXPECT_TRUE(lobSlowInAir);
  EXPECT_TRUE(lob) << "no splash in the air";
  // Far off, nothing to hit and no water: removed after its 3.5 s life.
  Ref<GameObject> stray = launch({-30, 30}, 0);
  stray->GetComponent<Rigidbody2D>()->gravityScale = 0;
  run.Seconds(3.3);
  EXPECT_TRUE(stray);
  run.Seconds(0.3);
  EXPECT_FALSE(stray);
  for (int s = 0; s < kSeats; ++s) EXPECT_EQ(c->ColorCount[size_t(s)], 0);
}

TEST_F(SeaBattle, TheClockEndsTheMatchAtOneMinuteWithSharedTops) {
  run.store().SetInt(keys::IsCups, 1);
  Open(4);
  ASSERT_TRUE(run.RunUntil([&] { return c->IsStart; }, 2));
  EXPECT_EQ(run.Find("/SeaHud/TimerTop/Label")->GetComponent<Text>()->text, "01:00");
  c->ColorCount = {3, 3, -1, 0};
  run.Seconds(59.9);
  EXPECT_FALSE(c->IsGameOver);
  run.Seconds(0.2);
  EXPECT_TRUE(c->IsGameOver);
  EXPECT_EQ(c->ShownWinners(), (std::vector<std::string>{"PlayerRed", "PlayerBlue"}));
  EXPECT_EQ(run.store().GetInt(kNewCountKeys[0]), 3);
  EXPECT_EQ(run.store().GetInt(kNewCountKeys[1]), 3);
  for (auto& r : c->ActivePlayers) EXPECT_FALSE(r->GetComponent<SeaBattlePlayer>()->IsSMove);
}

TEST_F(SeaBattle, AHighestCountOfZeroIsATie) {
  Open(2);
  run.Seconds(1.3);
  c->ColorCount = {-2, -1, 0, 0};  // the empty seats' 0 is the top
  run.Seconds(60);
  EXPECT_TRUE(c->IsGameOver);
  EXPECT_TRUE(c->DrawShown());
  EXPECT_TRUE(c->ShownWinners().empty());
}

TEST_F(SeaBattle, ShipsSailOutOfTheHarbourAndLeaveAtTheFinish) {
  Open(4);
  auto ships = [&] {
    std::vector<GameObject*> out;
    for (auto* s : run.world().FindObjectsOfType<SharkScript>())
      if (s->IsShip && !s->gameObject().destroyRequested()) out.push_back(&s->gameObject());
    return out;
  };
  run.Seconds(3);
  ASSERT_FALSE(ships().empty());
  for (GameObject* s : ships()) {
    EXPECT_GE(SeatOfShip(s->name), 0) << s->name;
    EXPECT_NEAR(s->transform.position().y, -1.05f, 0.5f) << "floating";
  }
  // A ship sails off one side and is removed there; new ones keep coming.
  Ref<GameObject> first(ships().front());
  run.Seconds(12);
  EXPECT_FALSE(first);
  EXPECT_FALSE(ships().empty());
}

TEST_F(SeaBattle, BotsLeadTheirShotsAndNeverAimAtTheirOwnColour) {
  Open(1);
  SeaBattlePlayer& blue = Cannon("/Bots/PlayerBlue");
  run.Seconds(8);
  GameObject* target = nullptr;
  for (int f = 0; f < 600 && !target; ++f) {
    run.Frames(1);
    if (blue.BestShot(&target)) break;
  }
  ASSERT_NE(target, nullptr);
  EXPECT_NE(target->name, blue.BolletName);
  // The shot meets the ship where it will be, not where it is.
  std::optional<Shot> shot = blue.BestShot(&target);
  ASSERT_TRUE(shot);
  Vec2 v = target->GetComponent<Rigidbody2D>()->velocity();
  // From where the muzzle will be once the cannon has turned to the shot.
  const Vec2 pivot = blue.transform().position().xy();
  const float reach = (blue.MuzzlePoint() - pivot).Length();
  const Vec2 muzzle = pivot + Vec2{std::cos(shot->angle * kDeg2Rad), std::sin(shot->angle * kDeg2Rad)} * reach;
  Vec2 meet = BallAt(muzzle, shot->angle, blue.ShotSpeed, blue.ShotGravity, shot->time);
  Vec2 there = target->transform.position().xy() + v * shot->time;
  EXPECT_LT((meet - there).Length(), 0.5f) << "within half a ship";
  // Over a whole match every bot fires and sinks ships.
  run.Seconds(50);
  for (const char* bot : {"/Bots/PlayerBlue", "/Bots/PlayerGreen", "/Bots/PlayerYellow"}) {
    EXPECT_GT(Cannon(bot).Shots, 4) << bot;
    EXPECT_GT(c->Hits[size_t(SeatOfName(run.Find(bot)->name))], 1) << bot;
  }
}

TEST_F(SeaBattle, EveryCannonHasTheSameViewOfItsWater) {
  Open(1);
  // All at one height, and the two of a side mirrored about the middle of that side's water.
  std::vector<SeaBattlePlayer*> bots;
  for (const char* bot : {"/Bots/PlayerBlue", "/Bots/PlayerGreen", "/Bots/PlayerYellow"})
    bots.push_back(&Cannon(bot));
  SeaBattlePlayer& red = Cannon("/Cannons/PlayerRed");
  for (SeaBattlePlayer* p : {&red, bots[0], bots[1], bots[2]})
    EXPECT_NEAR(p->transform().position().y, red.transform().position().y, 1e-4f) << p->BolletName;
  auto x = [](SeaBattlePlayer* p) { return p->transform().position().x; };
  const float middle = (red.TargetMinX + red.TargetMaxX) / 2;
  EXPECT_NEAR(x(&red) + x(bots[1]), -2 * middle, 1e-3f) << "Red and Green";
  EXPECT_NEAR(x(bots[0]) + x(bots[2]), 2 * middle, 1e-3f) << "Blue and Yellow";
  // Bots keep to the ships on their own side, clear of the harbour and the shore.
  run.Seconds(4);
  int seen = 0;
  for (int f = 0; f < 900; ++f) {
    run.Frames(1);
    for (SeaBattlePlayer* p : bots) {
      GameObject* target = nullptr;
      if (!p->BestShot(&target)) continue;
      ++seen;
      const float at = target->transform.position().x;
      ASSERT_EQ(at < 0, x(p) < 0) << p->BolletName;
      ASSERT_GE(std::fabs(at), p->TargetMinX) << p->BolletName;
      ASSERT_LE(std::fabs(at), p->TargetMaxX) << p->BolletName;
    }
  }
  EXPECT_GT(seen, 300);
}

TEST(SeaAim, LowShotsReachWhatIsInRange) {
  // Flat ground, 45 degrees gives the longest throw v^2 / g.
  auto s = LowShot({0, 0}, {10, 0}, 10, 10);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->angle, 45, 0.1f);
  EXPECT_FALSE(LowShot({0, 0}, {10.5f, 0}, 10, 10));
  // Leftwards and downhill.
  auto d = LowShot({0, 0}, {-4, -3}, 12, 9.81f);
  ASSERT_TRUE(d);
  Vec2 at = BallAt({0, 0}, d->angle, 12, 9.81f, d->time);
  EXPECT_NEAR(at.x, -4, 1e-3f);
  EXPECT_NEAR(at.y, -3, 1e-3f);
  // A moving target is met where it will be.
  auto lead = LeadShot({0, 0}, {6, -2}, {-3, 0}, 12, 9.81f);
  ASSERT_TRUE(lead);
  Vec2 hit = BallAt({0, 0}, lead->angle, 12, 9.81f, lead->time);
  EXPECT_NEAR(hit.x, 6 - 3 * lead->time, 0.02f);
  EXPECT_NEAR(hit.y, -2, 0.02f);
}

}  // namespace
}  // namespace pg
