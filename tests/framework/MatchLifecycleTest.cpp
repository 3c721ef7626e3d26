// The shared match lifecycle, played on the framework's own match scene with an elimination game.

#include "MatchFixture.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using eng::GameObject;

class Lifecycle : public matchtest::MatchFixture {
 protected:
  // Hides the four-argument Open and fixes the controller to the elimination game, so the tests
  // here pass only the session keys.
  void Open(int players, int needBot, int cups) { MatchFixture::Open("LastStandingMatch", players, needBot, cups); }
};

TEST_F(Lifecycle, EmptyStoreActivatesNoSeatAndEndsInADraw) {
  // Negative values leave the keys unwritten, which is not the same as storing 0.
  Open(-1, -1, -1);
  run.Seconds(1.0);
  EXPECT_FALSE(controller().IsStart);
  EXPECT_TRUE(controller().ActivePlayers.empty());
  // With nobody standing, the match is over as soon as the 1.2 s start has passed, and it ends as
  // a tie.
  run.Seconds(0.3);
  EXPECT_TRUE(controller().IsGameOver);
  EXPECT_TRUE(Active("/MatchHud/GameOverTie"));
  EXPECT_TRUE(Active("/MatchHud/GameOverPanel"));
  EXPECT_FALSE(Active("/MatchHud/GameOverButtons"));
  run.Seconds(2.0);
  EXPECT_TRUE(Active("/MatchHud/GameOverButtons"));
  EXPECT_FALSE(Active("/BGMusic"));
}

TEST_F(Lifecycle, StartCallsReleaseThePlayersAt1Point2Seconds) {
  Open(4, 0, 0);
  run.Frames(1);  // seats are activated when the scene starts
  EXPECT_EQ(controller().ListNumber, 4);
  // One frame and 0.43 s come to about 0.45 s, still before the countdown animation. The next 0.1
  // s passes the moment it appears, and 0.7 s more reaches about 1.25 s, just past the start.
  run.Seconds(0.43);
  EXPECT_FALSE(Active("/MatchHud/TimerAnimation"));
  run.Seconds(0.1);
  EXPECT_TRUE(Active("/MatchHud/TimerAnimation"));
  EXPECT_FALSE(controller().IsStart);
  run.Seconds(0.7);
  EXPECT_TRUE(controller().IsStart);
}

// Points rise with the time survived: Blue is out first and gets 0, Yellow 1, Red 2, and Green,
// the last one standing, 3. The half seconds between knocks let each 0.15 s fall finish first.
TEST_F(Lifecycle, LastStandingWinsAndTournamentPointsFollowTheEliminationOrder) {
  Open(4, 0, 1);
  run.Seconds(1.5);
  Knock("PlayerBlue");
  run.Seconds(0.5);
  Knock("PlayerYellow");
  run.Seconds(0.5);
  Knock("PlayerRed");
  run.Seconds(0.5);
  ASSERT_TRUE(controller().IsGameOver);
  EXPECT_EQ(controller().ShownWinners(), std::vector<std::string>{"PlayerGreen"});
  EXPECT_EQ(controller().Names, (std::vector<std::string>{"PlayerBlue", "PlayerYellow", "PlayerRed"}));
  EXPECT_EQ(Points(0), 2);
  EXPECT_EQ(Points(1), 0);
  EXPECT_EQ(Points(2), 3);
  EXPECT_EQ(Points(3), 1);
  run.Seconds(2.5);
  // In a tournament no buttons show; the scoreboard follows by itself.
  EXPECT_FALSE(Active("/MatchHud/GameOverButtons"));
}

TEST_F(Lifecycle, TwoFallingTogetherGiveADrawAndStillScoreTheEliminations) {
  Open(2, 0, 1);
  run.Seconds(1.5);
  // Both are knocked in the same frame and so removed at the same moment, leaving no one to win.
  Knock("PlayerRed");
  Knock("PlayerBlue");
  run.Seconds(0.5);
  ASSERT_TRUE(controller().IsGameOver);
  EXPECT_TRUE(controller().DrawShown());
  EXPECT_TRUE(controller().ShownWinners().empty());
  // The draw writes zeros, then the first knocked out (Red or Blue) gets its 0 again.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Points(s), 0) << s;
}

TEST_F(Lifecycle, WinnerKnockedOutJustAfterKeepsItsThreePoints) {
  Open(2, 0, 1);
  run.Seconds(1.5);
  Knock("PlayerRed");
  // Three frames are 0.05 s, so Red goes 0.15 s after its knock and Blue 0.05 s after that. In
  // between Blue stands alone and wins.
  run.Frames(3);  // Blue falls less than 0.15 s later: still standing when Red is removed
  Knock("PlayerBlue");
  run.Seconds(0.5);
  ASSERT_TRUE(controller().IsGameOver);
  EXPECT_EQ(controller().ShownWinners(), std::vector<std::string>{"PlayerBlue"});
  EXPECT_TRUE(controller().WinnerFlag[1]);
  EXPECT_EQ(Points(1), 3);
  // Blue is on the knocked-out list too, but the elimination points must not overwrite the
  // winner's 3.
  EXPECT_EQ(Points(0), 0);
}

// The buttons need a flag of 0 and the scoreboard a flag of 1, so with 2 the panel stays up alone
// and the scene does not change, even after 6 s.
TEST_F(Lifecycle, AnOddTournamentFlagSchedulesNeitherButtonsNorScoreboard) {
  Open(2, 0, 2);
  run.Seconds(1.5);
  Knock("PlayerRed");
  run.Seconds(6);
  EXPECT_TRUE(controller().IsGameOver);
  EXPECT_TRUE(Active("/MatchHud/GameOverPanel"));
  EXPECT_FALSE(Active("/MatchHud/GameOverButtons"));
  EXPECT_EQ(run.engine().scenes().activeName(), "Match");
}

TEST_F(Lifecycle, RestartReloadsTheSceneAndMainMenuGoesToPositionOne) {
  Open(2, 0, 0);
  run.Seconds(1.5);
  Knock("PlayerRed");
  run.Seconds(2.5);
  ASSERT_TRUE(Active("/MatchHud/GameOverButtons"));
  std::string why;
  ASSERT_TRUE(run.engine().ui().ClickPath(run.world(), "/MatchHud/GameOverButtons/RestartButton", &why)) << why;
  run.Frames(1);
  // A restart loads the same scene anew, so its name appears twice in the history.
  EXPECT_EQ(run.engine().scenes().history(), (std::vector<std::string>{"Match", "Match"}));
  // controller() looks up the current controller on each call, so from here on it is the one of
  // the reloaded scene.
  EXPECT_FALSE(controller().IsGameOver);
  run.Seconds(1.5);
  Knock("PlayerBlue");
  run.Seconds(2.5);
  ASSERT_TRUE(run.engine().ui().ClickPath(run.world(), "/MatchHud/GameOverButtons/MainMenuButton", &why)) << why;
  run.Frames(1);
  EXPECT_EQ(run.engine().scenes().activeName(), run.engine().scenes().catalogue()[1]);
}

}  // namespace
}  // namespace pg
