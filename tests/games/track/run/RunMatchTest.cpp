// The run controller: the single match's end, the tournament's finishing order and its one end.
#include "RunFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
using pgtest::AdRequests;
using runtest::RunRun;
using runtest::RunSettings;

// Indexed by seat, so the order must match the seat numbers: 0 red, 1 blue, 2 green, 3 yellow.
const char* kWin[] = {"/MatchHud/WinRed", "/MatchHud/WinBlue", "/MatchHud/WinGreen", "/MatchHud/WinYellow"};

TEST(SingleRun, TheFirstRemovalOfTwoEndsItAndTheOtherStandsAsWinner) {
  RunRun run({.players = 2});
  run.Release();
  run.Remove(0);
  run.run().Frames(2);
  EXPECT_TRUE(run.controller().IsGameOver);
  EXPECT_TRUE(run.Shown(kWin[1]));
  EXPECT_FALSE(run.Shown("/MatchHud/GameOverTie"));
  pg::PlayerScript* blue = run.Runner(1);
  // Runner returns null for a runner that has left the match, so this also shows that the winner
  // was not removed along with the loser.
  ASSERT_NE(blue, nullptr);
  EXPECT_FALSE(blue->IsSMove);
  EXPECT_EQ(blue->GetComponent<eng::Animator>()->currentClip(), "StayAnim");
  run.run().Seconds(2.1);
  EXPECT_TRUE(run.Shown("/MatchHud/GameOverButtons"));
}

TEST(SingleRun, AFinishWinsAtOnceAndStopsEveryone) {
  RunRun run({.players = 4});
  run.Release();
  run.Finish(2);
  run.run().Frames(2);
  EXPECT_TRUE(run.controller().IsGameOver);
  EXPECT_EQ(pg::RunReport::Collect().winners, std::vector<std::string>{"PlayerGreen"});
  // Unlike a removal, a finish by one runner leaves the others in the match, standing still in
  // their idle clip.
  for (int s : {0, 1, 3}) {
    ASSERT_NE(run.Runner(s), nullptr);
    EXPECT_FALSE(run.Runner(s)->IsSMove) << s;
    EXPECT_EQ(run.Runner(s)->GetComponent<eng::Animator>()->currentClip(), "StayAnim") << s;
  }
}

TEST(SingleRun, EndsInATieWhenTwoGoTogether) {
  for (bool finish : {false, true}) {
    RunRun run({.players = 2});
    run.Release();
    if (finish) {
      // No frame is stepped between the two calls, so the controller meets both results together.
      // With a frame between them the first finisher would already have won, as in the test above.
      run.Finish(0);
      run.Finish(1);
    } else {
      run.Remove(0);
      run.Remove(1);
    }
    run.run().Frames(2);
    EXPECT_TRUE(run.Shown("/MatchHud/GameOverTie")) << (finish ? "two over the line" : "two removed");
    EXPECT_TRUE(pg::RunReport::Collect().winners.empty());
  }
}

TEST(SingleRun, TheViewScrollsFromItsStartToItsEndAndTheBackdropFollows) {
  RunRun run({.players = 2});
  auto& c = run.controller();
  EXPECT_FLOAT_EQ(c.transform().position().x, c.StartPos.x);
  run.run().Seconds(1.6);
  EXPECT_FALSE(c.IsStart) << "the view waits for 1.7 s";
  EXPECT_FLOAT_EQ(c.transform().position().x, c.StartPos.x);
  // The clock now stands near 2.7 s, about 1.0 s after the view started at 1.7 s, hence one
  // second's worth of Movespeed below. The 0.2 tolerance absorbs the frame steps.
  run.run().Seconds(1.1);
  EXPECT_TRUE(c.IsStart);
  EXPECT_NEAR(c.transform().position().x, c.StartPos.x + 1.0f * c.Movespeed, 0.2f);
  EXPECT_FLOAT_EQ(c.FP[0]->Speed, 3.5f);
  EXPECT_FLOAT_EQ(c.FP[1]->Speed, 3.0f);
  EXPECT_FALSE(run.Shown("/StartGate")) << "the start line goes at the release";
  // Puts the view just short of its end, so the next frames would carry it past; it must come to
  // rest exactly on EndPos, and the backdrop layers must change speed with it.
  c.transform().SetPosition(c.EndPos - eng::Vec3{0.01f, 0, 0});
  run.run().Frames(3);
  EXPECT_FLOAT_EQ(c.transform().position().x, c.EndPos.x);
  EXPECT_FLOAT_EQ(c.FP[0]->Speed, -0.5f);
  EXPECT_FLOAT_EQ(c.FP[1]->Speed, 0.0f);
}

// A tournament run: who finishes and who is removed, in which frames, and the points that follow.
struct Event {
  int seat;
  bool finish;  // else removed
  // Set when no frame is stepped before the next event, so that both reach the controller in one
  // frame.
  bool sameFrameAsNext = false;
};
struct CupCase {
  const char* name;
  RunSettings settings;
  std::vector<Event> events;
  std::array<int, 4> points;  // -1: not written
  int winner;                 // seat whose banner shows, -1 for the tie banner
};
// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const CupCase& c, std::ostream* os) { *os << c.name; }

class CupOrder : public ::testing::TestWithParam<CupCase> {};

TEST_P(CupOrder, PointsFollowTheOrderOfFinishingAndOfRemoval) {
  const CupCase& c = GetParam();
  RunRun run(c.settings);
  // Fills each seat's points with -1, a value no result produces, so a seat that was never written
  // can be told from one that scored 0.
  for (int s = 0; s < 4; ++s) run.run().store().SetInt(pg::kNewCountKeys[size_t(s)], -1);
  AdRequests ads;
  run.Release();
  for (const Event& e : c.events) {
    if (e.finish)
      run.Finish(e.seat);
    else
      run.Remove(e.seat);
    if (!e.sameFrameAsNext) run.run().Frames(2);
  }
  // Lets the controller settle the order after the last event, before the points and banners are
  // read.
  run.run().Frames(3);
  auto& ctl = run.controller();
  EXPECT_TRUE(ctl.tournamentCounted);
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(run.run().store().GetInt(pg::kNewCountKeys[size_t(s)]), c.points[size_t(s)]) << "seat " << s;
  // A winner of -1 equals no seat, so in a tie this loop requires all four banners to be hidden.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(run.Shown(kWin[s]), s == c.winner) << "banner of seat " << s;
  EXPECT_EQ(run.Shown("/MatchHud/GameOverTie"), c.winner < 0);
  // The end runs once: one ad request and one scoreboard load, however the runners went.
  run.run().Seconds(1);
  // One second after the result the ad has been asked for, but the match scene is still active;
  // the scoreboard follows within the next 2.2 s. The count is not read again after the load.
  EXPECT_EQ(ads.count, 1);
  EXPECT_EQ(run.run().engine().scenes().activeName(), "SampleScene");
  run.run().Seconds(2.2);
  EXPECT_EQ(run.run().engine().scenes().activeName(), "TournamentScene");
}

// Finishers take points downward from 3 and removed runners upward from 0. With seats 1 and 3 home
// and 0 then 2 removed, the points are 3 and 2 for the finishers, 0 and 1 for the others, giving
// {0, 3, 1, 2} by seat. A last survivor takes 3. Events in one frame still score in call order,
// yet two finishing together leave a winner, while losing the last two together shows the tie
// banner. Seats that do not take part keep -1.
INSTANTIATE_TEST_SUITE_P(
    Tournament, CupOrder,
    ::testing::Values(
        CupCase{"four, three removed in turn: the survivor 3, the last removed 2",
                {.players = 1, .cups = 1},
                {{1, false}, {2, false}, {3, false}},
                {3, 0, 1, 2},
                0},
        CupCase{"three people, two removed: first 0, second 1, survivor 3",
                {.players = 3, .cups = 1},
                {{0, false}, {1, false}},
                {0, 1, 3, -1},
                2},
        CupCase{"one home, the others removed later by removal order",
                {.players = 4, .cups = 1},
                {{2, true}, {0, false}, {1, false}, {3, false}},
                {0, 1, 3, 2},
                2},
        CupCase{"two home, two removed",
                {.players = 2, .needBot = 1, .cups = 1},
                {{1, true}, {0, false}, {3, true}, {2, false}},
                {0, 3, 1, 2},
                1},
        CupCase{
            "two people: the one left 3, the removed 0", {.players = 2, .cups = 1}, {{0, false}}, {0, 3, -1, -1}, 1},
        CupCase{"two removed in one frame with two left",
                {.players = 4, .cups = 1},
                {{1, false, true}, {2, false}, {3, false}},
                {3, 0, 1, 2},
                0},
        CupCase{"the last two removed in one frame: nobody left",
                {.players = 4, .cups = 1},
                {{0, false}, {1, false}, {2, false, true}, {3, false}},
                {0, 1, 2, 3},
                -1},
        CupCase{"two home in one frame: the first through 3, the other 2",
                {.players = 2, .cups = 1},
                {{1, true, true}, {0, true}},
                {2, 3, -1, -1},
                1}));

TEST(CupRun, AnEmptyStoreStartsNoRunnerAndEndsInATie) {
  // With cups left at 0 this takes the single match's ending: the buttons appear and the scene
  // stays, where a tournament would load the scoreboard.
  RunRun run({.players = 0});
  run.run().Seconds(2);
  EXPECT_TRUE(run.controller().IsGameOver);
  EXPECT_TRUE(run.Shown("/MatchHud/GameOverTie"));
  run.run().Seconds(2.1);
  EXPECT_TRUE(run.Shown("/MatchHud/GameOverButtons"));
  EXPECT_EQ(run.run().engine().scenes().activeName(), "SampleScene");
}

}  // namespace
