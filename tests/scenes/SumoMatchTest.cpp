// Whole sumo matches, headless, for every seat set-up: each must end consistently.

#include "GameFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

// Copied out of the run, because the engine behind it is gone once PlayMatch returns.
struct Outcome {
  RunState state;
  long frames = 0;
  std::vector<std::string> names;
};

// The seed fixes both the engine and the autopilot: seed 5 gives the autopilot 5 * 7 + 1 = 36. If
// the scene does not open, the outcome stays at its defaults.
Outcome PlayMatch(int players, int needBot, uint64_t seed, int cups = 0) {
  pgtest::GameRun run(seed);
  run.engine().EnableAutopilot(uint32_t(seed) * 7 + 1);
  run.store().SetInt(keys::PlayerNumers, players);
  run.store().SetInt(keys::NeedBot, needBot);
  run.store().SetInt(keys::IsCups, cups);
  Outcome o;
  if (!run.Open("Sumo")) return o;
  // A cups match counts as ended at IsGameOver, while a single match runs on until the report says
  // its end was reached.
  bool ended = run.RunUntil(
      [&] {
        auto* m = MatchController::Current();
        return cups ? m && m->IsGameOver : RunReport::Collect().endReached;
      },
      600);
  EXPECT_TRUE(ended) << players << "/" << needBot;
  o.state = RunReport::Collect();
  o.frames = eng::Time::frameCount;
  o.names = MatchController::Current()->Names;
  return o;
}

class SeatSetups : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SeatSetups, MatchEndsWithOneWinnerOrADraw) {
  auto [players, needBot] = GetParam();
  Outcome o = PlayMatch(players, needBot, 5);
  EXPECT_TRUE(o.state.gameOver);
  EXPECT_TRUE(o.state.endReached);
  SeatSetup seats = SeatActivation(players, needBot);
  int inPlay = int(std::count(seats.active.begin(), seats.active.end(), true));
  if (inPlay == 0) {
    EXPECT_TRUE(o.state.draw);
    EXPECT_TRUE(o.state.winners.empty());
    return;
  }
  // Exactly one of the two must hold. A draw with no winner gives true != false and passes; two
  // winners without a draw give false != false and fail.
  EXPECT_NE(o.state.draw, o.state.winners.size() == 1);
  for (auto& w : o.state.winners) EXPECT_TRUE(seats.active[size_t(SeatOfName(w))]) << w;
}

// Range leaves out its end, so players runs from 0 to 5; with both bot settings that makes 12
// matches.
INSTANTIATE_TEST_SUITE_P(AllSeatCounts, SeatSetups,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values(0, 1)));

TEST(SumoMatch, TournamentMatchWritesPointsForEveryPlace) {
  pgtest::GameRun run(9);
  run.engine().EnableAutopilot(3);
  run.store().SetInt(keys::PlayerNumers, 1);
  run.store().SetInt(keys::IsCups, 1);
  ASSERT_TRUE(run.Open("Sumo"));
  ASSERT_TRUE(run.RunUntil([] { return MatchController::Current()->IsGameOver; }, 600));
  auto* m = MatchController::Current();
  if (m->DrawShown()) GTEST_SKIP() << "this seed ends in a draw";
  // Four seats in play: the places give 3, 2, 1 and 0, each once.
  std::vector<int> points;
  for (auto* key : kNewCountKeys) points.push_back(run.store().GetInt(key));
  // Which seat gets which points depends on the match, so they are sorted first: 2, 0, 3, 1
  // passes, while 3, 3, 1, 0 fails.
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3}));
}

// Many seeds, a person who does nothing (soon only bots are left) and a casual one: every match
// ends. bench/SumoBench's BM_SumoSeedScan plays hundreds and reports the win shares.
TEST(SumoMatch, NoSeedPlaysForEver) {
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    pgtest::GameRun run(seed);
    // Odd seeds play with the autopilot, even ones leave the person idle.
    if (seed % 2) run.engine().EnableAutopilot(uint32_t(seed) * 7 + 1);
    run.store().SetInt(keys::PlayerNumers, 1);
    ASSERT_TRUE(run.Open("Sumo"));
    EXPECT_TRUE(run.RunUntil([] { return MatchController::Current()->IsGameOver; }, 300)) << "seed " << seed;
  }
}

TEST(SumoMatch, SameSeedPlaysTheSameMatch) {
  Outcome a = PlayMatch(1, 0, 42);
  Outcome b = PlayMatch(1, 0, 42);
  // Comparing frame counts as well catches runs that drift apart yet end with the same winner.
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.state.winners, b.state.winners);
  EXPECT_EQ(a.state.draw, b.state.draw);
}

}  // namespace
}  // namespace pg
