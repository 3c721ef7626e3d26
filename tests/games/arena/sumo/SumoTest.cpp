#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arena/sumo/sumo.h"
#include "games/combat/water/Water2D.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;

class Sumo : public ::testing::Test {
 protected:
  void SetUp() override {
    run.store().SetInt(keys::PlayerNumers, 4);
    ASSERT_TRUE(run.Open("Sumo"));
    run.Frames(1);
  }
  GameObject& Obj(const std::string& name) { return *run.world().FindPath("/" + name); }
  SumoPlayer& P(const std::string& name) { return *Obj(name).GetComponent<SumoPlayer>(); }
  Rigidbody2D& Rb(const std::string& name) { return *Obj(name).GetComponent<Rigidbody2D>(); }
  void ToStart() { run.Seconds(1.3); }
  int Plays(std::string_view prefix) {
    int n = 0;
    for (auto& p : run.engine().audio().Played()) n += p.clip.rfind(prefix, 0) == 0;
    return n;
  }
  // A contact as the engine would deliver it to `self`, touching `other` at `point`.
  Collision2D Contact(GameObject& other, Vec2 point) {
    Collision2D c;
    c.gameObject = &other;
    c.rigidbody = other.GetComponent<Rigidbody2D>();
    c.contacts.push_back({point, {0, 1}});
    return c;
  }

  pgtest::GameRun run{11};
};

TEST_F(Sumo, ButtonBeforeTheStartSignalDoesNothing) {
  float before = Obj("PlayerRed").transform.angleZ();
  run.engine().input().SetScriptedSeat(0, true, std::nullopt);
  run.Seconds(0.6);
  EXPECT_TRUE(P("PlayerRed").IsRotation);
  EXPECT_NE(Obj("PlayerRed").transform.angleZ(), before);  // still spinning
  EXPECT_EQ(Obj("PlayerRed").GetComponent<Animator>()->currentClip(), "PlayerStopAnimation");
}

TEST_F(Sumo, EveryWrestlerFacesTheCentreAtTheRelease) {
  ASSERT_TRUE(run.RunUntil([&] { return P("PlayerRed").IsSMove; }, 2));
  for (const char* name : {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}) {
    Vec2 at = Obj(name).transform.position().xy();
    float facing = Vec2::Dot(Obj(name).transform.up().xy(), (Vec2{0, 0} - at).Normalized());
    EXPECT_GT(facing, std::cos(10 * kDeg2Rad)) << name;
  }
}

TEST_F(Sumo, HeldButtonDrivesAlongTheFacingAndReleaseSpinsAgain) {
  ToStart();
  ASSERT_TRUE(P("PlayerRed").IsSMove);
  run.engine().input().SetScriptedSeat(0, true, std::nullopt);
  run.Frames(2);
  EXPECT_FALSE(P("PlayerRed").IsRotation);
  float angle = Obj("PlayerRed").transform.angleZ();
  run.Seconds(0.4);
  EXPECT_FLOAT_EQ(Obj("PlayerRed").transform.angleZ(), angle);  // no spin while driving
  Vec2 v = Rb("PlayerRed").velocity();
  Vec2 up = Obj("PlayerRed").transform.up().xy();
  EXPECT_GT(Vec2::Dot(v, up), 1.0f);
  EXPECT_EQ(Obj("PlayerRed").GetComponent<Animator>()->currentClip(), "PlayerMoveAnimation");
  EXPECT_GT(Plays("Game.Step"), 0);
  run.engine().input().SetScriptedSeat(0, false, std::nullopt);
  run.Frames(3);
  EXPECT_TRUE(P("PlayerRed").IsRotation);
  EXPECT_EQ(Obj("PlayerRed").GetComponent<Animator>()->currentClip(), "PlayerStopAnimation");
}

TEST_F(Sumo, OnlyTheFasterWrestlerAboveSpeedTwoShoves) {
  struct Case {
    float mine, theirs;
    bool shoves;
  } cases[] = {{4, 1, true}, {3, 3, false}, {2, 0, false}, {1.5f, 0, false}, {2.5f, 2.4f, true}};
  for (const Case& c : cases) {
    // Far apart, so only the shove itself changes the other's velocity in the next step.
    Obj("PlayerRed").transform.SetPosition({-8, 4, 0});
    Obj("PlayerBlue").transform.SetPosition({8, 4, 0});
    Rb("PlayerRed").SetVelocity({0, c.mine});
    Rb("PlayerBlue").SetVelocity({0, -c.theirs});
    run.engine().audio().ClearPlayed();
    P("PlayerRed").OnCollisionEnter2D(Contact(Obj("PlayerBlue"), {9, 4}));
    run.engine().physics().Step(0.02f);
    float dvx = Rb("PlayerBlue").velocity().x;
    EXPECT_EQ(dvx > 0.5f, c.shoves) << c.mine << " vs " << c.theirs << " dvx " << dvx;
    EXPECT_EQ(Plays("Game.Bump"), 1);
  }
}

TEST_F(Sumo, IceBlockThrowsBackStopsTheSpinAndBreaks) {
  GameObject& ice = Obj("IceBlocks/Ice0");
  Obj("PlayerRed").transform.SetPosition({-8, -4, 0});
  Rb("PlayerRed").SetVelocity({0, 0});
  Rb("PlayerRed").SetAngularVelocity(90);
  P("PlayerRed").OnCollisionEnter2D(Contact(ice, {-7.5f, -4}));
  run.engine().physics().Step(0.02f);
  EXPECT_LT(Rb("PlayerRed").velocity().x, -1.0f);  // thrown away from the contact point
  EXPECT_NEAR(Rb("PlayerRed").angularVelocity(), 0, 1e-3);
  Handle h = ice.handle();
  run.Frames(1);
  EXPECT_EQ(run.world().Get(h), nullptr);
  EXPECT_NE(run.world().Find("IceShards"), nullptr);  // the breaking effect
}

TEST_F(Sumo, LeavingTheArenaShrinksSplashesAndRemovesTheWrestler) {
  ToStart();
  Handle red = Obj("PlayerRed").handle();
  Obj("PlayerRed").transform.SetPosition({6, 1, 0});
  run.Frames(3);
  ASSERT_TRUE(P("PlayerRed").falling());
  EXPECT_FLOAT_EQ(Obj("PlayerRed").transform.localScale.x, 0.7f);
  run.Seconds(0.2);
  EXPECT_EQ(run.world().Get(red), nullptr);
  EXPECT_NE(run.world().Find("WaterSplash"), nullptr);
  // Outside a tournament nobody is written into the elimination list.
  EXPECT_TRUE(MatchController::Current()->Names.empty());
  // The fall runs a wave along the swell rows beside it; rows far away only carry the idle swell.
  auto deepest = [&](const std::string& row) {
    float d = 0;
    for (const WaterColumn& c : Obj("Water/" + row).GetComponent<Water2D>()->columns)
      d = std::max(d, c.TargetHeight - c.Height);
    return d;
  };
  EXPECT_GT(deepest("Swell5"), 0.1f);
  EXPECT_LT(deepest("Swell0"), 0.05f);
}

TEST_F(Sumo, BotKeepsItsStateWhenItsRayMeetsNothingAndChargesAtAWrestler) {
  ToStart();
  SumoPlayer& bot = P("PlayerBlue");
  bot.IsAIPlayer = true;
  // At the edge, facing out over the water: the ray meets nothing.
  Obj("PlayerBlue").transform.SetPosition({3.2f, 0, 0});
  Obj("PlayerBlue").transform.SetRotation(Quat::AboutZ(-90));
  bot.IsRotation = false;
  bot.curSpeed = 0;
  run.engine().physics().Step(0.02f);
  bot.FixedUpdate();
  EXPECT_FALSE(bot.IsRotation);
  // Facing a wrestler with its counter run out: it charges and asks for the reset call.
  Obj("PlayerBlue").transform.SetPosition({0, -0.5f, 0});
  Obj("PlayerBlue").transform.SetRotation(Quat::AboutZ(180));  // facing -y, where Red stands
  Obj("PlayerRed").transform.SetPosition({0, -1.6f, 0});       // before the ice block at (0, -2.35)
  Obj("PlayerYellow").transform.SetPosition({3, -3, 0});
  run.engine().physics().Step(0.02f);
  bot.IsRotation = true;
  bot.RandomWait = bot.RandomTimer;
  bot.FixedUpdate();
  EXPECT_FALSE(bot.IsRotation);
  EXPECT_TRUE(bot.IsInvoking("Wait"));
  // Facing an ice block instead: back to spinning.
  Obj("PlayerRed").transform.SetPosition({-8, 4, 0});
  Obj("PlayerBlue").transform.SetPosition({0, 0, 0});
  Obj("PlayerBlue").transform.SetRotation(Quat::AboutZ(-90));  // facing +x, the block at (2.35, 0)
  run.engine().physics().Step(0.02f);
  bot.FixedUpdate();
  EXPECT_TRUE(bot.IsRotation);
}

// Between the arena circle's edge and the drawn rim the ray starts outside the arena's trigger:
// the bot must still see the wrestler beyond it.
TEST_F(Sumo, BotAtTheRimSeesPastTheArenaCircle) {
  ToStart();
  SumoPlayer& bot = P("PlayerBlue");
  bot.IsAIPlayer = true;
  Obj("PlayerBlue").transform.SetPosition({3.04f, 3.04f, 0});  // 4.3 from the centre
  Obj("PlayerBlue").transform.SetRotation(Quat::AboutZ(135));  // facing the centre
  Obj("PlayerRed").transform.SetPosition({1, 1, 0});
  run.engine().physics().Step(0.02f);
  bot.IsRotation = true;
  bot.RandomWait = bot.RandomTimer;
  bot.FixedUpdate();
  EXPECT_FALSE(bot.IsRotation);
  EXPECT_TRUE(bot.PlayerHint().press);
}

// Two bots kept apart by an ice block see only the block, each from its side: after a while
// without a charge one looks through it, charges, breaks it and the match goes on to an end.
TEST(SumoStalemate, TwoBotsWithAnIceBlockBetweenThemStillFinish) {
  for (float stalemate : {5.0f, 1e9f}) {
    pgtest::GameRun run(4);
    run.store().SetInt(keys::PlayerNumers, 1);
    ASSERT_TRUE(run.Open("Sumo"));
    run.Frames(1);
    World& w = run.world();
    for (const char* gone : {"/PlayerRed", "/PlayerGreen", "/IceBlocks/Ice1", "/IceBlocks/Ice2", "/IceBlocks/Ice3"})
      w.Destroy(w.FindPath(gone));
    run.Frames(1);
    w.FindPath("/IceBlocks/Ice0")->transform.SetPosition({0, 0, 0});
    w.FindPath("/PlayerBlue")->transform.SetPosition({-1.6f, 0, 0});
    w.FindPath("/PlayerYellow")->transform.SetPosition({1.6f, 0, 0});
    for (const char* bot : {"/PlayerBlue", "/PlayerYellow"})
      w.FindPath(bot)->GetComponent<SumoPlayer>()->StalemateTime = stalemate;
    bool over = run.RunUntil([] { return MatchController::Current()->IsGameOver; }, 60);
    EXPECT_EQ(over, stalemate < 100) << "stalemate time " << stalemate;
  }
}

}  // namespace
}  // namespace pg
