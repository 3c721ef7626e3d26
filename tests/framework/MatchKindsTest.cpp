// The match kinds every game builds on: the timed match, the score match and the team match, each
// on the framework's own match scene with a tiny controller.

#include "MatchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pg {
namespace {
using matchtest::MatchFixture;

// Counts the entries of the played list whose clip name matches exactly.
int Plays(pgtest::GameRun& run, const std::string& clip) {
  const auto& played = run.engine().audio().Played();
  return int(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
}

class TimedAtFrameRate : public MatchFixture, public ::testing::WithParamInterface<float> {
 protected:
  // GetParam is static, so it can be read here, before the parameter base is constructed; the run
  // needs its frame rate at construction.
  TimedAtFrameRate() : MatchFixture(GetParam()) {}
};

TEST_P(TimedAtFrameRate, TheClockRunsOnGameTimeWhateverTheFrameRate) {
  const float fps = GetParam();
  Open("TimedMatch", 4, 0, 0);
  auto& c = static_cast<matchtest::TimedMatch&>(controller());
  // Set before the match starts at 1.2 s, so the clock counts from 5 and not from the default 60.
  c.Length = 5;
  eng::Text* clock = run.Find("/Clock/Label")->GetComponent<eng::Text>();
  // 0.05 s after the start the clock holds about 4.95, which is cut to 00:04, not rounded up to
  // 00:05.
  run.Seconds(1.25);
  EXPECT_TRUE(c.IsStart);
  EXPECT_EQ(clock->text, "00:04") << "the clock starts at 5 s and counts down at once";
  run.Seconds(1.5);
  // Time left is 5 minus the time since the start at 1.2 s: at 2.75 s that is 3.45, shown as
  // 00:03. The start and the countdown both fall on frame edges, hence a tolerance of one and a
  // half frames, 50 ms at 30 fps.
  EXPECT_NEAR(c.time, 5 - (eng::Time::time - 1.2), 1.5 / fps);
  EXPECT_EQ(clock->text, "00:03");
  ASSERT_TRUE(run.RunUntil([&] { return c.IsGameOver; }, 10));
  EXPECT_NEAR(eng::Time::time, 1.2 + 5, 1.5 / fps) << "game over when the clock reaches 0";
  EXPECT_EQ(c.time, 0);
  EXPECT_EQ(clock->text, "00:00");
  EXPECT_EQ(Plays(run, "Game.TimerWarning"), 1) << "the warning plays once";
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(Seat(s)->IsSMove) << "every player is frozen";
  EXPECT_TRUE(Active("/MatchHud/GameOverPanel"));
  // The buttons follow the panel by about 2 s when no tournament is on.
  run.Seconds(2.1);
  EXPECT_TRUE(Active("/MatchHud/GameOverButtons"));
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TimedAtFrameRate, ::testing::Values(30.0f, 60.0f, 144.0f));

class Kinds : public MatchFixture {};

TEST_F(Kinds, ATimedMatchDoesNotEndWhenPlayersAreOutAndItsGameOverRunsOnce) {
  pgtest::AdRequests ads;
  Open("TimedMatch", 2, 0, 0);
  run.Seconds(1.5);
  Knock("PlayerRed");
  Knock("PlayerBlue");
  run.Seconds(1);
  EXPECT_FALSE(controller().IsGameOver) << "a timed match ends at its clock";
  // The second call must do nothing: one ad request shows that the game-over work ran once.
  controller().GameOver();
  controller().GameOver();
  EXPECT_TRUE(controller().IsGameOver);
  EXPECT_EQ(ads.count, 1);
}

TEST_F(Kinds, AnEliminationGameOverRunsOnceHoweverOftenItIsAsked) {
  pgtest::AdRequests ads;
  Open("LastStandingMatch", 2, 0, 1);
  run.Seconds(1.5);
  Knock("PlayerRed");
  // Long enough for Red's 0.15 s fall to end, which leaves Blue alone and ends the match.
  run.Seconds(0.5);
  ASSERT_TRUE(controller().IsGameOver);
  controller().IGameOver();
  EXPECT_EQ(ads.count, 1);
  EXPECT_EQ(controller().ShownWinners(), std::vector<std::string>{"PlayerBlue"});
  // With the tournament flag at 1 the scoreboard follows instead, so no call for the buttons may
  // be waiting.
  EXPECT_FALSE(controller().IsInvoking("GetButtons"));
}

// One scored match: the session keys, each seat's score, and the winners and points expected from
// them. Arrays are indexed by seat: Red, Blue, Green, Yellow.
struct ScoreCase {
  const char* what;
  int players, needBot;
  std::array<int, 4> scores;
  std::vector<std::string> winners;
  std::array<int, 4> points;  // -1: not written (the earlier 9 stays)
  bool draw;
};

class ScoreRanks : public MatchFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreRanks, AScoreMatchRanksTheSeatsWhenTheClockRunsOut) {
  const ScoreCase& k = GetParam();
  // A 9 is no score the ranking gives, so a seat still holding it afterwards was not written.
  for (int s = 0; s < 4; ++s) run.store().SetInt(kNewCountKeys[size_t(s)], 9);
  Open("TestScoreMatch", k.players, k.needBot, 1);
  auto& c = static_cast<matchtest::TestScoreMatch&>(controller());
  c.Length = 2;
  c.ColorCount = k.scores;
  // 1.2 s to the start, 2 s of clock and a small margin.
  run.Seconds(1.2 + 2 + 0.1);
  ASSERT_TRUE(c.IsGameOver);
  EXPECT_EQ(c.ShownWinners(), k.winners);
  EXPECT_EQ(c.DrawShown(), k.draw);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Points(s), k.points[size_t(s)] < 0 ? 9 : k.points[size_t(s)]) << s;
  // Walking backwards in rising order means the array itself runs from highest to lowest.
  EXPECT_TRUE(std::is_sorted(c.TournamentArray.rbegin(), c.TournamentArray.rend()));
  // Red's own score must survive the sorting of the tournament array.
  EXPECT_EQ(c.RedValue, k.scores[0]);
  run.Seconds(3);
  EXPECT_EQ(run.engine().scenes().activeName(), "TournamentScene");
}

// Points go by place: 3, 2, 1, 0 with four seats. Equal scores share the better place and the next
// one is skipped: 9, 4, 4, 1 gives 3, 2, 2, 0. One person plays with bots in the other seats, so
// four seats are ranked there too. Seats not in play keep their 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRanks,
    ::testing::Values(ScoreCase{"distinct", 4, 0, {5, 9, 1, 3}, {"PlayerBlue"}, {2, 3, 0, 1}, false},
                      ScoreCase{"shared second place", 1, 0, {9, 4, 4, 1}, {"PlayerRed"}, {3, 2, 2, 0}, false},
                      ScoreCase{"shared top", 4, 0, {7, 7, 2, 0}, {"PlayerRed", "PlayerBlue"}, {3, 3, 1, 0}, false},
                      ScoreCase{
                          "three people two sharing second", 3, 0, {1, 4, 1, 0}, {"PlayerBlue"}, {2, 3, 2, -1}, false},
                      ScoreCase{"two people", 2, 0, {0, 2, 0, 0}, {"PlayerBlue"}, {0, 3, -1, -1}, false},
                      ScoreCase{"nothing scored is a draw", 4, 0, {0, 0, 0, 0}, {}, {0, 0, 0, 0}, true}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the spaces of the description
      // are replaced.
      std::string n = info.param.what;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

class TeamWins : public MatchFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TeamWins, ATeamMatchBannersTheWinnersSeatsAndHandsOverToTheTwoTeamScoreboard) {
  const int players = GetParam();
  Open("TestTeamMatch", players, 0, 1);
  auto& c = static_cast<TeamMatch&>(controller());
  run.Seconds(1.5);
  Knock("PlayerRed");
  run.Seconds(0.5);
  // With two players only Blue is left standing here, which would end an elimination game.
  EXPECT_FALSE(c.IsGameOver) << "a team match does not end when one side is short";
  c.AddGoal(Team::Blue);
  c.AddGoal(Team::Blue);
  c.AddGoal(Team::Red);
  c.GameOver();
  std::vector<std::string> winners{"PlayerBlue"};
  // Green plays on Blue's side, so it is bannered only when a third seat is in play. With four,
  // Yellow is on the losing side and stays off the list.
  if (players >= 3) winners.push_back("PlayerGreen");
  EXPECT_EQ(c.ShownWinners(), winners);
  // The Red and Blue keys carry the two teams' results here: 0 for the losers and 3 for the
  // winners.
  EXPECT_EQ(Points(0), 0);
  EXPECT_EQ(Points(1), 3);
  run.Seconds(3.1);
  EXPECT_EQ(run.engine().scenes().activeName(), "TournamentSceneVS");
}

INSTANTIATE_TEST_SUITE_P(People, TeamWins, ::testing::Values(2, 3, 4));

// Red starts with 3 points left in the store. The match ends 1 to 1, and the draw has to overwrite
// that 3 with 0, or the scoreboard would count it twice.
TEST_F(Kinds, ATeamDrawWritesNothingStaleIntoTheTournament) {
  run.store().SetInt("RedNewCount", 3);
  run.store().SetInt("BlueNewCount", 0);
  Open("TestTeamMatch", 4, 0, 1);
  auto& c = static_cast<TeamMatch&>(controller());
  run.Seconds(1.5);
  c.AddGoal(Team::Red);
  c.AddGoal(Team::Blue);
  c.GameOver();
  EXPECT_TRUE(c.DrawShown());
  EXPECT_TRUE(c.ShownWinners().empty());
  EXPECT_EQ(Points(0), 0) << "last match's 3 must not be added again";
  EXPECT_EQ(Points(1), 0);
}

}  // namespace
}  // namespace pg
