/*
 * Checks the rules that decide who plays and how points are shared, as plain function calls
 * without a scene or a store. Each test walks a table of cases: first the seats and bots, then the
 * points of elimination, score and finishing games, and last the clock text. Seats are indexes 0
 * to 3 for Red, Blue, Green and Yellow, and a PointsWrite pairs a seat with its points. Lists of
 * writes are compared in order, so the right points in another order fail.
 */
#include "framework/framework.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

// The session's two numbers and the flags expected for each seat.
struct ActivationCase {
  int players, needBot;
  std::array<bool, 4> active, bot;
};

// One person gets three bots whatever the bot flag says. With two or three people the flag must be
// exactly 1 to fill the free seats: 2/1 adds Green and Yellow, while 2/7 adds none. Counts outside
// 1 to 4 activate no seat.
TEST(MatchRules, SeatActivationFollowsPlayersAndBots) {
  const ActivationCase cases[] = {
      {1, 0, {1, 1, 1, 1}, {0, 1, 1, 1}}, {1, 1, {1, 1, 1, 1}, {0, 1, 1, 1}}, {2, 1, {1, 1, 1, 1}, {0, 0, 1, 1}},
      {2, 0, {1, 1, 0, 0}, {0, 0, 0, 0}}, {2, 7, {1, 1, 0, 0}, {0, 0, 0, 0}}, {3, 1, {1, 1, 1, 1}, {0, 0, 0, 1}},
      {3, 0, {1, 1, 1, 0}, {0, 0, 0, 0}}, {4, 0, {1, 1, 1, 1}, {0, 0, 0, 0}}, {4, 1, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}, {5, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}, {-1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SeatSetup s = SeatActivation(c.players, c.needBot);
    EXPECT_EQ(s.active, c.active) << c.players << "/" << c.needBot;
    EXPECT_EQ(s.bot, c.bot) << c.players << "/" << c.needBot;
  }
}

// Names are in knock-out order, first out first; the winner flags are indexed by seat.
struct ElimCase {
  const char* what;
  int players, needBot;
  std::vector<std::string> names;
  std::array<bool, 4> winner;
  std::vector<PointsWrite> writes;
};

// The place in the list gives the points: 0, 1, 2 with four seats, 0 then 2 with three, and a
// single 0 with two. A listed winner is passed over, so Red, Blue, Green with Green as winner
// writes only Red 0 and Blue 1. A name that is not looked for uses up its place: after Yellow, Red
// still gets the 2 of the second place.
TEST(MatchRules, EliminationPointsByPositionAndSeatsInPlay) {
  const ElimCase cases[] = {
      {"four seats score 0, 1, 2",
       1,
       0,
       {"PlayerBlue", "PlayerGreen", "PlayerYellow"},
       {1, 0, 0, 0},
       {{1, 0}, {2, 1}, {3, 2}}},
      {"three people with bots count as four",
       3,
       1,
       {"PlayerYellow", "PlayerRed", "PlayerGreen"},
       {0, 1, 0, 0},
       {{3, 0}, {0, 1}, {2, 2}}},
      {"two seats score only the first out, Red or Blue", 2, 0, {"PlayerBlue", "PlayerRed"}, {1, 0, 0, 0}, {{1, 0}}},
      {"two seats ignore other colours", 2, 0, {"PlayerGreen"}, {0, 0, 0, 0}, {}},
      {"three seats score 0 then 2", 3, 0, {"PlayerGreen", "PlayerRed"}, {0, 1, 0, 0}, {{2, 0}, {0, 2}}},
      {"three seats never look for Yellow", 3, 0, {"PlayerYellow", "PlayerRed"}, {0, 0, 0, 0}, {{0, 2}}},
      {"the winner keeps its 3 points though knocked out too",
       4,
       0,
       {"PlayerRed", "PlayerBlue", "PlayerGreen"},
       {0, 0, 1, 0},
       {{0, 0}, {1, 1}}},
      {"unknown names and short lists are skipped", 4, 0, {"Ghost"}, {0, 0, 0, 0}, {}},
      {"no seats in play score nothing", 0, 0, {"PlayerRed"}, {0, 0, 0, 0}, {}},
      {"positions past the table are not scored",
       4,
       0,
       {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"},
       {0, 0, 0, 0},
       {{0, 0}, {1, 1}, {2, 2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(EliminationPoints(c.players, c.needBot, c.names, c.winner), c.writes) << c.what;
}

// Scores by seat, the number of seats ranked, and the result expected.
struct RankCase {
  const char* what;
  std::array<int, 4> scores;
  int participants;
  std::array<bool, 4> winners;
  std::vector<PointsWrite> writes;
  bool draw;
};

// The winners are written first and the rest follow in seat order: 5, 9, 1, 3 writes Blue 3, then
// Red 2, Green 0 and Yellow 1. With three seats the last place gets 0, not 1. When no one scored
// there is no winner, but zeros are still written for the seats.
TEST(MatchRules, ScoreRankingOfTimedGames) {
  const RankCase cases[] = {
      {"four distinct", {5, 9, 1, 3}, 4, {0, 1, 0, 0}, {{1, 3}, {0, 2}, {2, 0}, {3, 1}}, false},
      {"shared top both win", {7, 7, 2, 0}, 4, {1, 1, 0, 0}, {{0, 3}, {1, 3}, {2, 1}, {3, 0}}, false},
      {"three seats 3/2/0", {1, 4, 2, 0}, 3, {0, 1, 0, 0}, {{1, 3}, {0, 0}, {2, 2}}, false},
      {"two seats 3/0", {0, 2, 0, 0}, 2, {0, 1, 0, 0}, {{1, 3}, {0, 0}}, false},
      {"a tie below the top shares the place", {9, 4, 4, 1}, 4, {1, 0, 0, 0}, {{0, 3}, {1, 2}, {2, 2}, {3, 0}}, false},
      {"three sharing second", {9, 4, 4, 4}, 4, {1, 0, 0, 0}, {{0, 3}, {1, 2}, {2, 2}, {3, 2}}, false},
      {"three seats, two sharing second", {5, 2, 2, 0}, 3, {1, 0, 0, 0}, {{0, 3}, {1, 2}, {2, 2}}, false},
      {"all zero is a draw with zeros written", {0, 0, 0, 0}, 4, {0, 0, 0, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, true},
      {"other participant counts score only the winners", {3, 1, 0, 0}, 1, {1, 0, 0, 0}, {{0, 3}}, false},
  };
  for (const auto& c : cases) {
    RankingResult r = ScoreRanking(c.scores, c.participants, true);
    EXPECT_EQ(r.winners, c.winners) << c.what;
    EXPECT_EQ(r.writes, c.writes) << c.what;
    EXPECT_EQ(r.draw, c.draw) << c.what;
  }
  // With the last argument false nothing is written, yet the winner is still found.
  RankingResult single = ScoreRanking({5, 9, 1, 3}, 4, false);
  EXPECT_TRUE(single.writes.empty());
  EXPECT_EQ(single.winners, (std::array<bool, 4>{0, 1, 0, 0}));
}

// The order lists finishers from first to last. Four seats score 3, 2, 1, 0, three score 3, 2, 0
// and two score 3, 0; names beyond the seats in play are ignored. An unknown name still takes up
// its place, so Green behind Nobody gets the 1 of the third place.
TEST(MatchRules, FinishingPointsByPlayersAndBots) {
  struct Case {
    int players, needBot;
    std::vector<std::string> order;
    std::vector<PointsWrite> writes;
  };
  std::array<bool, 4> none{}, redWon{true, false, false, false};
  const std::vector<std::string> four{"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"};
  for (const Case& c : {Case{2, 0, {"PlayerBlue", "PlayerRed"}, {{1, 3}, {0, 0}}},
                        Case{3, 0, {"PlayerGreen", "PlayerRed", "PlayerBlue"}, {{2, 3}, {0, 2}, {1, 0}}},
                        Case{3, 1, four, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
                        Case{1, 0, four, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}}, Case{2, 0, four, {{0, 3}, {1, 0}}},
                        Case{5, 0, four, {}}, Case{4, 0, {"PlayerRed", "Nobody", "PlayerGreen"}, {{0, 3}, {2, 1}}}})
    EXPECT_EQ(FinishingPoints(c.players, c.needBot, c.order, none), c.writes) << c.players << "/" << c.needBot;
  // A seat already marked as winner is left out, and the others keep the points of their own
  // places: Blue still gets 2, not 3.
  EXPECT_EQ(FinishingPoints(4, 0, four, redWon), (std::vector<PointsWrite>{{1, 2}, {2, 1}, {3, 0}}));
}

// Seconds are cut, not rounded, so 59.99 shows 00:59 and 0.4 shows 00:00. A time below zero also
// shows 00:00.
TEST(MatchRules, TimerShowsMinutesAndCutSeconds) {
  const std::pair<float, const char*> cases[] = {{60, "01:00"},   {59.99f, "00:59"}, {120, "02:00"}, {85, "01:25"},
                                                 {0.4f, "00:00"}, {-3, "00:00"},     {40, "00:40"}};
  for (auto& [s, text] : cases) EXPECT_EQ(FormatTimer(s), text) << s;
}

}  // namespace
}  // namespace pg
