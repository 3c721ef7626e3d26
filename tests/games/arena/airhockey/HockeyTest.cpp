// Air hockey: the table's zones, the puck's hits, goals and the two ways a match ends, the seat
// set-ups, and the mallet bot on its table.
#include "support/GameFixture.h"

#include "framework/framework.h"
#include "games/arena/airhockey/HockeyRules.h"
#include "games/arena/airhockey/airhockey.h"
#include "games/track/steering/AiScript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using pg::HockeyGameController;
using pg::HockeyZone;
using pg::Team;

struct Hockey {
  explicit Hockey(int players, int needBot = 0, int cups = 0, uint64_t seed = 1) : run(seed) {
    run.store().SetInt(pg::keys::PlayerNumers, players);
    run.store().SetInt(pg::keys::NeedBot, needBot);
    run.store().SetInt(pg::keys::IsCups, cups);
    EXPECT_TRUE(run.Open("AirHockey"));
    c = pg::MatchController::Current<HockeyGameController>();
  }
  eng::Rigidbody2D& puck() { return *c->Puck.get(); }
  eng::GameObject* Mallet(const char* seat, bool bot) {
    return run.Find(std::string(bot ? "/Bots/Player" : "/Mallets/Player") + seat);
  }
  bool Shown(const std::string& path) {
    eng::GameObject* o = run.Find(path);
    return o && o->activeInHierarchy();
  }
  // Sends the puck into the goal that `scorer` attacks.
  void Shoot(Team scorer) {
    puck().MovePosition({0, scorer == Team::Red ? 4.0f : -4.0f});
    puck().SetVelocity({0, scorer == Team::Red ? 8.0f : -8.0f});
  }
  pgtest::GameRun run;
  HockeyGameController* c = nullptr;
};

TEST(HockeyRules, ZonesKeepEachMalletInItsTeamsHalfAndShareItSideBySide) {
  const pg::HockeyTable t;
  const float r = t.malletRadius;
  struct Case {
    int seat;
    bool shares;
    HockeyZone zone;
  };
  const Case cases[] = {
      {0, false, {-r, -t.halfLength + r, -t.halfWidth + r, t.halfWidth - r}},  // Red alone: the whole bottom
      {1, false, {t.halfLength - r, r, -t.halfWidth + r, t.halfWidth - r}},    // Blue alone: the whole top
      {0, true, {-r, -t.halfLength + r, -t.halfWidth + r, 0.45f}},             // Red on the left with Yellow
      {3, true, {-r, -t.halfLength + r, -0.45f, t.halfWidth - r}},             // Yellow on the right
      {2, true, {t.halfLength - r, r, -t.halfWidth + r, 0.45f}},               // Green top left
      {1, true, {t.halfLength - r, r, -0.45f, t.halfWidth - r}},               // Blue top right
  };
  for (const Case& c : cases) EXPECT_EQ(pg::HockeyMalletZone(t, c.seat, c.shares), c.zone) << c.seat << c.shares;
  EXPECT_EQ(pg::HockeyTeamSizes({true, true, true, false}), (std::array<int, 2>{1, 2}));
  EXPECT_EQ(pg::HockeyWinner(7, 3, 7), Team::Red);
  EXPECT_EQ(pg::HockeyWinner(6, 7, 7), Team::Blue);
  EXPECT_EQ(pg::HockeyWinner(6, 6, 7), std::nullopt);
}

TEST(HockeyPuck, AHitGivesThePuckTheMalletsSpeedAndNoMore) {
  using eng::Vec2;
  struct Case {
    const char* what;
    Vec2 puckV, malletV;
    Vec2 want;
  };
  // The mallet sits below the puck, so the contact normal points up.
  const Case cases[] = {
      {"a still mallet sends a puck back", {0, -4}, {0, 0}, {0, 3.6f}},
      {"a mallet striking a still puck", {0, 0}, {0, 6}, {0, 11.4f}},
      {"a puck already leaving faster is left alone", {1, 9}, {0, 2}, {1, 9}},
      {"a glancing puck keeps its sideways speed", {3, -2}, {0, 0}, {3, 1.8f}},
      {"the hardest hit is capped", {0, -10}, {0, 10}, {0, 15}},
  };
  for (const Case& c : cases) {
    Vec2 v = pg::HockeyPuck::Struck({0, 1}, c.puckV, {0, 0}, c.malletV, 0.9f, 15);
    EXPECT_NEAR(v.x, c.want.x, 1e-4f) << c.what;
    EXPECT_NEAR(v.y, c.want.y, 1e-4f) << c.what;
  }
}

TEST(HockeyMatch, SeatsTakeMalletsOrBotsAndTheirZones) {
  struct Case {
    int players, needBot;
    std::array<int, 4> want;  // 0 empty, 1 person, 2 bot
  };
  const Case cases[] = {{1, 0, {1, 2, 2, 2}}, {2, 0, {1, 1, 0, 0}}, {2, 1, {1, 1, 2, 2}}, {3, 0, {1, 1, 1, 0}},
                        {4, 0, {1, 1, 1, 1}}};
  const char* seats[] = {"Red", "Blue", "Green", "Yellow"};
  for (const Case& c : cases) {
    Hockey h(c.players, c.needBot);
    h.run.Seconds(0.1);
    for (int s = 0; s < 4; ++s) {
      bool person = h.Mallet(seats[s], false)->activeSelf(), bot = h.Mallet(seats[s], true)->activeSelf();
      EXPECT_EQ(person ? 1 : bot ? 2 : 0, c.want[size_t(s)]) << c.players << " players, seat " << seats[s];
      EXPECT_EQ(h.Shown(std::string("/HockeyHud/Joystick") + seats[s]), person);
    }
    // A lone Red covers the whole bottom half; a shared one its left side.
    auto* red = h.Mallet("Red", false)->GetComponent<pg::HockeyMallet>();
    EXPECT_NEAR(red->zone.Right, c.want[3] ? 0.45f : 2.9f, 1e-4f) << c.players;
  }
}

TEST(HockeyMatch, AGoalCountsOnceAndTheTeamThatLetItInServes) {
  Hockey h(2);
  h.run.Seconds(1.5);
  h.Shoot(Team::Red);
  h.run.Seconds(0.3);
  EXPECT_EQ(h.c->RedGoals, 1);
  EXPECT_EQ(h.c->BlueGoals, 0);
  EXPECT_GT(h.puck().position().y, 0) << "served in Blue's half";
  EXPECT_LT(h.puck().velocity().Length(), 0.01f) << "resting until the serve";
  h.run.Seconds(0.7);
  EXPECT_GT(h.puck().velocity().y, 0.5f) << "the serve pushes it towards Blue";
  EXPECT_FLOAT_EQ(h.c->ScoreArt[0]->value, 1);
  h.Shoot(Team::Blue);
  h.run.Seconds(0.3);
  EXPECT_EQ(h.c->BlueGoals, 1);
  EXPECT_FALSE(h.c->IsGameOver);
}

TEST(HockeyMatch, SevenGoalsWinAtOnceAndATournamentScoresTheTeams) {
  for (int cups : {0, 1}) {
    Hockey h(4, 0, cups);
    pgtest::AdRequests ads;
    h.run.Seconds(1.5);
    h.c->BlueGoals = 6;
    h.Shoot(Team::Blue);
    h.run.Seconds(0.3);
    ASSERT_TRUE(h.c->IsGameOver) << cups;
    EXPECT_EQ(h.c->ShownWinners(), (std::vector<std::string>{"PlayerBlue", "PlayerGreen"}));
    EXPECT_EQ(ads.count, 1);
    if (cups) {
      EXPECT_EQ(h.run.store().GetInt(pg::kNewCountKeys[1]), 3);
      EXPECT_EQ(h.run.store().GetInt(pg::kNewCountKeys[0]), 0);
      h.run.Seconds(3.2);
      EXPECT_EQ(h.run.engine().scenes().activeName(), "TournamentSceneVS");
    } else {
      h.run.Seconds(2.2);
      EXPECT_TRUE(h.Shown("/MatchHud/GameOverButtons"));
    }
  }
}

TEST(HockeyMatch, AtTwoMinutesTheMostGoalsWinOrItIsADraw) {
  for (bool level : {false, true}) {
    Hockey h(2);
    h.run.Seconds(1.5);
    h.c->RedGoals = 3;
    h.c->BlueGoals = level ? 3 : 2;
    // Keep the puck out of both goals while the clock runs down.
    ASSERT_TRUE(h.run.RunUntil(
        [&] {
          h.puck().MovePosition({2.5f, 0});
          h.puck().SetVelocity({0, 0});
          return h.c->IsGameOver;
        },
        125));
    EXPECT_NEAR(h.c->time, 0, 1e-4f);
    EXPECT_EQ(h.c->DrawShown(), level);
    EXPECT_EQ(h.c->ShownWinners(), level ? std::vector<std::string>{} : std::vector<std::string>{"PlayerRed"});
  }
}

TEST(HockeyMallet, TheStickMovesAPersonsMalletButNeverOverTheLine) {
  Hockey h(2);
  h.run.Seconds(1.5);
  auto* red = h.Mallet("Red", false)->GetComponent<pg::HockeyMallet>();
  eng::Vec2 start = red->Position();
  h.run.engine().input().SetSyntheticSeat(eng::SyntheticSource::Script, 0, false, std::pair{0.0f, 1.0f});
  h.run.Seconds(0.1);
  EXPECT_GT(red->Position().y, start.y + 0.5f);
  EXPECT_GT(red->velocity.y, 5) << "its measured speed is what a hit gives";
  h.run.Seconds(2);
  EXPECT_NEAR(red->Position().y, -0.5f, 1e-3f) << "stops a radius short of the centre line";
}

TEST(HockeyBot, TheMalletBotDefendsItsGoalAndReturnsThePuck) {
  // Blue's bot alone against a still Red mallet: a slow puck drifting into Blue's half comes back.
  Hockey h(1, 0, 0, 7);
  h.run.Seconds(1.5);
  auto* blue = h.Mallet("Blue", true)->GetComponent<pg::AiScript>();
  EXPECT_FALSE(blue->GoalBelow);
  auto* yellow = h.Mallet("Yellow", true)->GetComponent<pg::AiScript>();
  EXPECT_TRUE(yellow->GoalBelow) << "the bottom team's bots see the puck away above their half";
  // The puck in Red's half: Blue's bot waits on its home line.
  h.puck().MovePosition({1, -2.5f});
  h.puck().SetVelocity({0, 0});
  h.run.Frames(3);
  EXPECT_NEAR(blue->targetPosition.y, blue->startingPosition.y, 1e-4f);
  // In its half: it goes for the puck and sends it back over the line.
  h.puck().MovePosition({-1, 1.5f});
  h.puck().SetVelocity({0, 0.5f});
  bool back = h.run.RunUntil([&] { return h.puck().position().y < -0.5f && h.puck().velocity().y < -1; }, 5);
  EXPECT_TRUE(back);
  EXPECT_EQ(h.c->BlueGoals + h.c->RedGoals, 0);
}

// Two people and two bots: Yellow's bot at the bottom right and Green's at the top left are each
// other's image through the centre spot, as are the idle Red and Blue mallets.
struct MirroredBots : Hockey {
  MirroredBots() : Hockey(2, 1, 0, 11) {
    run.Seconds(1.5);
    bots[0] = Mallet("Yellow", true);
    bots[1] = Mallet("Green", true);
  }
  static eng::Vec2 Mirror(eng::Vec2 v, int side) { return side ? eng::Vec2{-v.x, -v.y} : v; }
  pg::AiScript& Ai(int side) { return *bots[side]->GetComponent<pg::AiScript>(); }
  // Puts the bot of `side` (0 bottom, 1 top) and the puck in a bottom-half situation, mirrored for the top.
  void Place(int side, eng::Vec2 bot, eng::Vec2 puckAt, eng::Vec2 puckV = {}) {
    bots[side]->GetComponent<eng::Rigidbody2D>()->MovePosition(Mirror(bot, side));
    puck().MovePosition(Mirror(puckAt, side));
    puck().SetVelocity(Mirror(puckV, side));
  }
  std::array<eng::GameObject*, 2> bots{};
};

TEST(HockeyBot, BothEndsMakeMirroredMoves) {
  struct Case {
    const char* what;
    eng::Vec2 bot, puck;  // as seen from the bottom end
    bool away;            // the puck is in the other half: only the home line is fixed
  };
  const Case cases[] = {
      {"behind the puck it strikes it", {1.5f, -3.5f}, {1.0f, -1.5f}, false},
      {"a puck past it to the side: round it on that side", {1.5f, -1.2f}, {0.3f, -3.0f}, false},
      {"a puck straight past it: first a step aside", {1.0f, -1.5f}, {1.0f, -3.0f}, false},
      {"against the wall it goes round the open side", {2.9f, -1.5f}, {2.5f, -3.0f}, false},
      {"the puck away: the home line", {1.0f, -3.0f}, {1.0f, 2.0f}, true},
  };
  MirroredBots m;
  for (const Case& c : cases) {
    eng::Vec2 target[2];
    for (int side = 0; side < 2; ++side) {
      m.Place(side, c.bot, c.puck);
      m.Ai(side).FixedUpdate();
      target[side] = MirroredBots::Mirror(m.Ai(side).targetPosition, side);
    }
    if (!c.away) {
      EXPECT_NEAR(target[0].x, target[1].x, 1e-4f) << c.what;
    }
    EXPECT_NEAR(target[0].y, target[1].y, 1e-4f) << c.what;
    // Never straight at a puck that lies between it and its own goal.
    if (c.puck.y < c.bot.y && !c.away) {
      EXPECT_GT(eng::Vec2::Distance(target[0], c.puck), 0.9f) << c.what;
    }
  }
}

TEST(HockeyBot, APuckSlippingPastABotIsFetchedNotDrivenHome) {
  // The puck glides past the bot towards its goal: either end, the bot gets back round it and the
  // puck leaves the half without a goal.
  for (int side = 0; side < 2; ++side) {
    MirroredBots m;
    m.Place(side, {0.6f, -0.6f}, {0.5f, -1.8f}, {0, -1.2f});
    bool out = m.run.RunUntil(
        [&] { return MirroredBots::Mirror(m.puck().position(), side).y > 0.5f || m.c->RedGoals + m.c->BlueGoals > 0; },
        6);
    EXPECT_TRUE(out) << side;
    EXPECT_EQ(m.c->RedGoals + m.c->BlueGoals, 0) << (side ? "top" : "bottom");
  }
}

TEST(HockeyBot, BotsAloneFinishAMatch) {
  // Every seat a bot but Red, whose mallet nobody moves: the bots score, and the match ends.
  Hockey h(1, 0, 0, 3);
  ASSERT_TRUE(h.run.RunUntil([&] { return h.c->IsGameOver; }, 130));
  EXPECT_GE(h.c->BlueGoals + h.c->RedGoals, 3);
}

}  // namespace
