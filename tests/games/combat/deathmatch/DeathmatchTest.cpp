// The deathmatch: kills for the shooter, comebacks at the spawn points with a light and a spawn
// shield, the clock's end, and no tournament points.
#include "games/combat/deathmatch/deathmatch.h"
#include "games/combat/tank/TankFixture.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;
using tanktest::Seats;
using tanktest::TankRun;

// Plays a four-seat deathmatch in the open arena and reads the controller's kill counts and the
// tanks' states after set stretches of simulated time. The Deathmatch fixture opens a fresh run
// for each test, while the DeathmatchEnd tests open their own to vary the kills or turn on the
// tournament. Tests that play call Release first, to get past the start signal. Kills come from
// named shells or are written straight into ColorCount when only the ending matters.
std::string Scene() { return tanktest::OpenArenaScene("DeathmatchScene", R"({"name": "Extra"})"); }

class Deathmatch : public ::testing::Test {
 protected:
  // The name has to be "TankTest": TankRun registers the JSON handed to it only under that name.
  TankRun t{Seats{4}, "TankTest", 3, Scene()};
  TankDeathmatchController& C() { return *t.controller<TankDeathmatchController>(); }
  // The tank is a scene path with a slash, the shooter a bare name, which the shell carries so
  // that the kill can be credited. The shell starts one unit below the tank and flies straight up.
  void KnockOut(const std::string& tank, const std::string& by) {
    Vec2 at = t.Tank(tank)->transform.position().xy();
    t.Shoot("DeathmatchShell", by, at + Vec2{0, -1}, 90);
    t.run().Seconds(0.2);
  }
  // Red leaves its spawn at (-4, 0) here, so finding it at x = -4 later proves that it was moved
  // back.
  void Apart() {
    t.Place("/PlayerRed", {-2, -3}, 90);
    t.Place("/PlayerBlue", {2, 3}, -90);
    t.Place("/PlayerGreen", {-7, 3}, 0);
    t.Place("/PlayerYellow", {8.5f, -3}, 180);
  }
};

TEST_F(Deathmatch, AKillCountsForTheShooterAndTheTankComesBackShieldedAtItsSpawn) {
  ASSERT_TRUE(t.opened());
  t.Release();
  Apart();
  KnockOut("/PlayerRed", "PlayerBlue");
  GameObject* red = t.Tank("/PlayerRed");
  EXPECT_FALSE(red->activeSelf());
  EXPECT_EQ(C().ColorCount, (std::array<int, 4>{0, 1, 0, 0}));
  EXPECT_TRUE(C().IsActive[0]);
  EXPECT_FALSE(C().IsSeatOut(0));  // waiting to come back, not out of the match
  EXPECT_NEAR(red->transform.position().x, -4, 1e-3f);  // waiting at its spawn point
  // Waiting, it cannot be hit.
  t.Shoot("DeathmatchShell", "PlayerGreen", {-4, -1}, 90);
  t.run().Seconds(1);
  EXPECT_EQ(C().ColorCount[2], 0);
  // Now 0.2 + 1 + 0.7 = 1.9 s after the shot, Red is still out; the wait below allows 0.4 s more,
  // so the comeback falls between 1.9 and 2.3 s.
  t.run().Seconds(0.7);
  EXPECT_FALSE(red->activeSelf());
  ASSERT_TRUE(t.run().RunUntil([&] { return red->activeSelf(); }, 0.4));
  EXPECT_FALSE(C().IsActive[0]);
  EXPECT_EQ(red->tag, "Untagged");
  EXPECT_TRUE(t.Base("/PlayerRed")->Shield->activeSelf());
  EXPECT_EQ(t.Base("/PlayerRed")->BulletCount, 5);
  EXPECT_TRUE(t.run().Find("/Spawns/Red/Light")->activeSelf());
  t.run().Seconds(1.1);
  EXPECT_FALSE(t.run().Find("/Spawns/Red/Light")->activeSelf());
  t.run().Seconds(1.6);
  EXPECT_EQ(red->tag, "Player");
  EXPECT_FALSE(t.Base("/PlayerRed")->Shield->activeSelf());
}

TEST_F(Deathmatch, TwoFirstTanksOutInOneFrameComeBackOneFrameApart) {
  t.Release();
  Apart();
  // No shell is involved: the controller has to notice the inactive tanks itself, and it takes up
  // one a frame, the lower index first.
  t.Tank("/PlayerRed")->SetActive(false);
  t.Tank("/PlayerBlue")->SetActive(false);
  t.run().Frames(1);
  EXPECT_TRUE(C().IsActive[0]);
  EXPECT_FALSE(C().IsActive[1]);
  t.run().Frames(1);
  EXPECT_TRUE(C().IsActive[1]);
}

TEST_F(Deathmatch, TheLightOfEachPositionIsTheOneThatShows) {
  EXPECT_EQ(TankDeathmatchController::LightOf(0), 3);
  EXPECT_EQ(TankDeathmatchController::LightOf(1), 1);
  EXPECT_EQ(TankDeathmatchController::LightOf(2), 2);
  EXPECT_EQ(TankDeathmatchController::LightOf(3), 0);
  // The scene hangs each seat's own light at the entry its position uses.
  EXPECT_EQ(C().LightAnimation[3].get(), t.run().Find("/Spawns/Red/Light"));
  EXPECT_EQ(C().LightAnimation[0].get(), t.run().Find("/Spawns/Yellow/Light"));
}

TEST(DeathmatchEnd, NoKillsIsADrawAndTheTopSeatsShareTheWin) {
  struct Case {
    std::array<int, 4> kills;
    std::vector<std::string> winners;
  } cases[] = {{{0, 0, 0, 0}, {}}, {{2, 5, 5, 1}, {"PlayerBlue", "PlayerGreen"}}, {{3, 0, 0, 0}, {"PlayerRed"}}};
  for (const Case& k : cases) {
    TankRun t{Seats{4}, "TankTest", 3, Scene()};
    t.Release();
    for (const char* p : {"/PlayerRed", "/PlayerBlue", "/PlayerGreen", "/PlayerYellow"}) t.Base(p)->Speed = 0;
    auto& c = *t.controller<TankDeathmatchController>();
    c.ColorCount = k.kills;
    ASSERT_TRUE(t.run().RunUntil([&] { return c.IsGameOver; }, 121));
    // The clock's 120 s run from the start signal at 1.2 s, not from the opening of the scene.
    EXPECT_NEAR(Time::time, 1.2 + 120, 0.05);
    EXPECT_EQ(c.ShownWinners(), k.winners);
    EXPECT_EQ(c.DrawShown(), k.winners.empty());
  }
}

TEST(DeathmatchEnd, InATournamentItEndsOnItsButtonsAndWritesNoPoints) {
  TankRun t{Seats{4, 0, 1}, "TankTest", 3, Scene()};
  // Starting from 2 makes either a win's 3 or a loser's 0 show up as a change.
  for (const char* k : kNewCountKeys) t.run().store().SetInt(k, 2);
  t.Release();
  auto& c = *t.controller<TankDeathmatchController>();
  c.ColorCount = {4, 1, 0, 0};
  ASSERT_TRUE(t.run().RunUntil([&] { return c.IsGameOver; }, 121));
  t.run().Seconds(3.5);
  EXPECT_EQ(t.run().engine().scenes().activeName(), "TankTest");
  EXPECT_TRUE(c.GameOverButtons->activeSelf());
  for (const char* k : kNewCountKeys) EXPECT_EQ(t.run().store().GetInt(k), 2) << k;
}

}  // namespace
}  // namespace pg
