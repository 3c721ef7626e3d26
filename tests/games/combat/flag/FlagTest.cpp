// The flag game: its seat tables, team tags, taking, carrying, returning and capturing the flag,
// comebacks through the doors, and the two-team tournament's points.
#include "games/combat/flag/flag.h"
#include "games/combat/tank/TankFixture.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;
using tanktest::Seats;
using tanktest::TankRun;

// Checks the flag game from its seat tables up to whole captures. The FlagSeats tests compare the
// tables on their own and then the six tanks of an opened scene. The Flag tests play two people in
// TankFlag1: Open must come first because it creates the run the other helpers use, then
// TakeBlueFlag usually puts the flag on Red before the test carries it home or shoots its carrier.
// Tanks are moved by Place rather than driven, and a few frames or seconds then let the game
// react.
TEST(FlagSeats, WhoPlaysWhichDoorsOpenAndTheTeamOfEachPosition) {
  struct Case {
    int players, bots;
    std::vector<int> people, botTanks, doors;
    // One letter for each position, people first and then bots. With {4, 1} the four people give
    // RBBR and bot tanks 0 and 3 give RB, hence RBBRRB, three a side.
    const char* teams;
  } cases[] = {
      {1, 0, {0}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, "RRRBBB"},
      {2, 1, {0, 1}, {0, 1, 3, 4}, {0, 1, 2, 3, 4, 5}, "RBRRBB"},
      {2, 0, {0, 1}, {}, {0, 3}, "RB"},
      {3, 1, {0, 1, 2}, {0, 1, 3}, {0, 1, 2, 3, 4, 5}, "RBBRRB"},
      {3, 0, {0, 1, 2}, {}, {0, 3, 5}, "RBB"},
      {4, 1, {0, 1, 2, 3}, {0, 3}, {0, 1, 2, 3, 4, 5}, "RBBRRB"},
      {4, 0, {0, 1, 2, 3}, {}, {0, 2, 3, 5}, "RBBR"},
      {0, 1, {}, {}, {}, ""},
  };
  for (const Case& c : cases) {
    FlagSetup s = FlagSeats(c.players, c.bots);
    EXPECT_EQ(s.people, c.people) << c.players << c.bots;
    EXPECT_EQ(s.bots, c.botTanks) << c.players << c.bots;
    EXPECT_EQ(s.doors, c.doors) << c.players << c.bots;
    std::string teams;
    for (bool red : s.red) teams += red ? 'R' : 'B';
    EXPECT_EQ(teams, c.teams) << c.players << c.bots;
  }
  EXPECT_EQ(FlagSlot(0, "PlayerBlue"), 0);  // the first position always comes back at slot 0
  // The slot depends on position and name together, and -1 marks a pair that has none: position 5
  // is slot 5 for PlayerGreen but -1 for PlayerYellow.
  EXPECT_EQ(FlagSlot(1, "PlayerBlue"), 3);
  EXPECT_EQ(FlagSlot(1, "PlayerGreen"), -1);
  EXPECT_EQ(FlagSlot(3, "PlayerOrange"), 1);
  EXPECT_EQ(FlagSlot(5, "PlayerGreen"), 5);
  EXPECT_EQ(FlagSlot(5, "PlayerYellow"), -1);
}

TEST(FlagSeats, OnePersonPlaysInTeamRedThreeASide) {
  TankRun t{Seats{1}, "TankFlag1"};
  ASSERT_TRUE(t.opened());
  t.Release();
  auto& c = *t.controller<FlagGameController>();
  ASSERT_EQ(c.ActivePlayers.size(), 6u);
  const char* names[] = {"PlayerRed", "PlayerOrange", "PlayerYellow", "PlayerBlue", "PlayerViolet", "PlayerGreen"};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(c.ActivePlayers[i]->name, names[i]);
    // The name tells the tank and the tag its team, so PlayerOrange at index 1 is tagged
    // PlayerRed.
    EXPECT_EQ(c.ActivePlayers[i]->tag, i < 3 ? "PlayerRed" : "PlayerBlue");
    EXPECT_TRUE(c.ActivePlayers[i]->GetComponent<TankBase>()->IsSMove);
  }
  // The match screen's corners: the person's control, BOT tags on the three others.
  EXPECT_EQ(c.RoleOf(0), MatchController::SeatRole::Person);
  for (int s = 1; s < kSeats; ++s) EXPECT_EQ(c.RoleOf(s), MatchController::SeatRole::Bot) << s;
}

class Flag : public ::testing::Test {
 protected:
  // A cups value of 1 makes the match part of a tournament, 0 a single game. Calling it again
  // would replace the run and leave pointers into the old one dangling.
  void Open(int cups) {
    t = std::make_unique<TankRun>(Seats{2, 0, cups}, "TankFlag1");
    t->Release();
    t->Place("/PlayerBlue", {8, 0}, 90);
  }
  FlagGameController& C() { return *t->controller<FlagGameController>(); }
  TankBase& Red() { return *t->Base("/PlayerRed"); }
  // Puts Red right on the enemy flag and leaves the pickup itself to the game over three frames.
  // The flag must still be at its base.
  void TakeBlueFlag() {
    t->Place("/PlayerRed", t->run().Find("/BlueBase/Flag")->transform.position().xy(), 90);
    t->run().Frames(3);
  }
  std::unique_ptr<TankRun> t;
};

TEST_F(Flag, TheEnemyFlagIsTakenCarriedHomeAndTheCaptureEndsTheMatchWithThreePoints) {
  Open(1);
  TakeBlueFlag();
  EXPECT_TRUE(Red().IsGetFlag);
  // The carried flag is an object of its own on the tank, shown while the one at the base is
  // hidden; both have to switch together.
  EXPECT_TRUE(Red().Flag->activeSelf());
  EXPECT_FALSE(t->run().Find("/BlueBase/Flag")->activeSelf());
  EXPECT_EQ(t->Played("Game.Pickup"), 1);
  // Its own flag does nothing for it.
  t->Place("/PlayerRed", t->run().Find("/RedBase")->transform.position().xy() + Vec2{1, 0}, 0);
  t->run().Frames(3);
  EXPECT_EQ(C().RedGoals, 1);
  EXPECT_TRUE(C().IsGameOver);
  EXPECT_EQ(C().ShownWinners(), std::vector<std::string>{"PlayerRed"});
  // Two people alone: the win still writes the team points (3 and 0).
  EXPECT_EQ(t->run().store().GetInt("RedNewCount"), 3);
  EXPECT_EQ(t->run().store().GetInt("BlueNewCount"), 0);
  // The tournament scene replaces the match during this wait, so the goals, winners and points are
  // read before it.
  t->run().Seconds(3.1);
  EXPECT_EQ(t->run().engine().scenes().activeName(), "TournamentSceneVS");
}

TEST_F(Flag, AKnockedOutCarrierSendsTheFlagHomeAndComesBackThroughItsDoorEightSecondsLater) {
  Open(0);
  TakeBlueFlag();
  Vec2 at = t->Tank("/PlayerRed")->transform.position().xy();
  // The shell starts 1.2 units to the left of Red and flies right, into it.
  t->Shoot("FlagShellBlue", "PlayerBlue", at + Vec2{-1.2f, 0}, 0);
  t->run().Seconds(0.3);
  GameObject* red = t->Tank("/PlayerRed");
  EXPECT_FALSE(red->activeSelf());
  EXPECT_FALSE(C().IsSeatOut(0));  // waiting at its door, not out of the match
  EXPECT_EQ(C().RoleOf(1), MatchController::SeatRole::Person);
  EXPECT_EQ(C().RoleOf(2), MatchController::SeatRole::Empty);
  EXPECT_TRUE(t->run().Find("/BlueBase/Flag")->activeSelf());
  EXPECT_TRUE(t->run().Find("/Spawns/Red/Light")->activeSelf());
  Vec2 spawn = t->run().Find("/Spawns/Red")->transform.position().xy();
  // Red is moved to its spawn as soon as it is knocked out, not when it comes back.
  EXPECT_NEAR((red->transform.position().xy() - spawn).Length(), 0, 1e-3f);
  // This brings the time since the shot to 0.3 + 7.5 = 7.8 s, just short of the comeback; the next
  // 0.6 s reach 8.4 s, just past it.
  t->run().Seconds(7.5);
  EXPECT_FALSE(red->activeSelf());
  t->run().Seconds(0.6);
  ASSERT_TRUE(red->activeSelf());
  // The carrying state must be cleared too, or Red would return with a flag that is also standing
  // at the blue base.
  EXPECT_FALSE(Red().IsGetFlag);
  EXPECT_FALSE(Red().Flag->activeSelf());
  EXPECT_FALSE(t->run().Find("/Spawns/Red/Light")->activeSelf());
  EXPECT_EQ(t->run().Find("/Spawns/Red/Door")->GetComponent<Animator>()->currentClip(), "DoorsSpawnAnimation");
}

TEST_F(Flag, ATeammatesShotPassesHarmlesslyAndOnlyTheEnemyTeamIsHit) {
  Open(0);
  Vec2 at = t->Tank("/PlayerRed")->transform.position().xy();
  // The shell is named for PlayerOrange, a different tank of Red's team, so this covers more than
  // a tank's own shots.
  t->Shoot("FlagShellRed", "PlayerOrange", at + Vec2{-1.2f, 0}, 0);
  t->run().Seconds(0.3);
  EXPECT_TRUE(t->Tank("/PlayerRed")->activeSelf());
  // The same prefab and the same 0.3 s, now with Blue 1.5 units ahead, show that such a shell does
  // knock out an enemy. No frame runs between the shot and the placing of Blue.
  t->Shoot("FlagShellRed", "PlayerRed", {-1, -1.5f}, 0);
  t->Place("/PlayerBlue", {0.5f, -1.5f}, 90);
  t->run().Seconds(0.3);
  EXPECT_FALSE(t->Tank("/PlayerBlue")->activeSelf());
}

// Which event wins is left open; what matters is that the outcomes never mix. Either the goal
// counts and Red wins, or Red is out, the match goes on and the flag is back at the blue base.
TEST_F(Flag, ACaptureInTheSameStepAsTheCarriersKnockOutIsOneOrTheOther) {
  Open(0);
  TakeBlueFlag();
  Vec2 base = t->run().Find("/RedBase")->transform.position().xy();
  // Into the base and under an enemy shell at once.
  t->Place("/PlayerRed", base + Vec2{1, 0}, 0);
  t->Shoot("FlagShellBlue", "PlayerBlue", base + Vec2{1, 0}, 0);
  t->run().Frames(3);
  bool captured = C().RedGoals == 1;
  if (captured) {
    EXPECT_TRUE(C().IsGameOver);
    EXPECT_EQ(C().ShownWinners(), std::vector<std::string>{"PlayerRed"});
  } else {
    EXPECT_FALSE(C().IsGameOver);
    EXPECT_FALSE(t->Tank("/PlayerRed")->activeSelf());
    EXPECT_TRUE(t->run().Find("/BlueBase/Flag")->activeSelf());
  }
  // Standing in the base for three frames must not score the same flag twice.
  EXPECT_LE(C().RedGoals, 1);
}

}  // namespace
}  // namespace pg
