// The lasting win tallies: what a match, a draw and a tournament match add, what the game-over
// panel says, and stored values that cannot be right.

#include "MatchFixture.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;

// Plays whole matches in the LastStandingMatch scene and compares the stored counts with what
// happened on the field. Each scene test opens the match, runs the clock, knocks seats out and
// runs the clock again before it reads anything, because the counts are written some time after
// the result. T reads the stored tally of one seat, and PanelLine reads the sentence the players
// see. The last test needs no scene: it damages the stored values and calls the recording
// functions directly.
class Tally : public matchtest::MatchFixture {
 protected:
  tally::SeatTally T(int seat) { return tally::Read("Match", seat); }
  std::string PanelLine() {
    GameObject* o = run.Find("/MatchHud/GameOverPanel/Tally");
    // A missing line and a hidden one both read as empty, so the draw test accepts either.
    return o && o->activeInHierarchy() ? o->GetComponent<Text>()->text : "";
  }
};

// A map's number is dropped to reach its game, so RaceMap3 and RaceMap6 both count under Race,
// while TankFlag2 stays apart from TankMap8. SampleScene carries no number or game name and still
// belongs to Run. "Map" and "7" must come back whole, since cutting them would leave no name.
TEST(TallyGames, MapsOfOneGameShareItsTally) {
  struct Case {
    const char *scene, *game;
  } cases[] = {{"Sumo", "Sumo"},           {"RaceMap3", "Race"},   {"RaceMap6", "Race"},
               {"TankMap8", "Tank"},       {"TankFlag2", "TankFlag"}, {"RunMap2", "Run"}, {"SampleScene", "Run"},
               {"TankDeathmatch1", "TankDeathmatch"}, {"Map", "Map"}, {"7", "7"}};
  for (const Case& c : cases) EXPECT_EQ(tally::GameOf(c.scene), c.game) << c.scene;
  EXPECT_EQ(tally::GameTitle("ChikkenGame"), "Chicken crossing");
  EXPECT_EQ(tally::GameTitle("Sumo"), "Sumo");
  EXPECT_EQ(tally::GameTitle(tally::GameOf("Bumpercar")), "Bumper cars");
}

TEST_F(Tally, AMatchCountsForEverySeatInItAndAWinForTheWinnerOnce) {
  Open("LastStandingMatch", 3, 0, 0);
  run.Seconds(1.5);
  Knock("PlayerBlue");
  Knock("PlayerGreen");
  run.Seconds(0.5);
  ASSERT_TRUE(controller().IsGameOver);
  EXPECT_EQ(T(0).played, 0) << "counted once the result has been up a moment";
  // Together with the check at 0.5 seconds, this places the write between 0.5 and 2.5 seconds
  // after the last knock.
  run.Seconds(2.0);
  EXPECT_EQ(T(0).played, 1);
  EXPECT_EQ(T(0).wins, 1);
  EXPECT_EQ(T(1).played, 1);
  EXPECT_EQ(T(1).wins, 0);
  EXPECT_EQ(T(2).played, 1);
  EXPECT_EQ(T(3).played, 0) << "Yellow had no seat";
  EXPECT_EQ(PanelLine(), "Red: 1 win in Match");
  controller().GetButtons();  // again: no second count
  EXPECT_EQ(T(0).played, 1);

  std::string why;
  ASSERT_TRUE(run.engine().ui().ClickPath(run.world(), "/MatchHud/GameOverButtons/RestartButton", &why)) << why;
  run.Seconds(1.5);
  // With Red and Blue down, Green (seat 2) wins the second match: it goes to 2 played and 1 win,
  // while Red keeps its single win.
  Knock("PlayerRed");
  Knock("PlayerBlue");
  run.Seconds(2.5);
  EXPECT_EQ(T(2).wins, 1);
  EXPECT_EQ(T(2).played, 2);
  EXPECT_EQ(T(0).played, 2);
  EXPECT_EQ(T(0).wins, 1);
  run.store().SetString(keys::Language, "Deutsch");
  EXPECT_EQ(tally::WinsLine("Match", 2), "Grün: 1 Sieg in Match");
  // The count picks the word: 1 gives "Sieg" and 2 gives "Siege".
  run.store().SetInt(tally::WinsKey("Match", 2), 2);
  EXPECT_EQ(tally::WinsLine("Match", 2), "Grün: 2 Siege in Match");
}

TEST_F(Tally, ADrawCountsAMatchForEachWithoutAWinAndShowsNoLine) {
  Open("LastStandingMatch", 2, 0, 0);
  run.Seconds(1.5);
  // Both fall with no clock time between the two knocks, so neither is left as the last one
  // standing.
  Knock("PlayerRed");
  Knock("PlayerBlue");
  run.Seconds(2.5);
  EXPECT_EQ(T(0).played, 1);
  EXPECT_EQ(T(1).played, 1);
  EXPECT_EQ(T(0).wins + T(1).wins, 0);
  EXPECT_EQ(PanelLine(), "");
}

TEST_F(Tally, ATournamentMatchCountsBeforeTheScoreboardLoads) {
  Open("LastStandingMatch", 2, 1, 1);
  run.Seconds(1.5);
  // Only Blue, seat 1, is left standing. This opening fills all four seats, so each must gain a
  // match.
  for (const char* s : {"PlayerRed", "PlayerGreen", "PlayerYellow"}) Knock(s);
  run.Seconds(3.6);
  EXPECT_EQ(T(1).wins, 1);
  for (int s = 0; s < kSeats; ++s) EXPECT_EQ(T(s).played, 1) << s;
}

TEST_F(Tally, ImpossibleStoredValuesReadAsZeroAndTheNextWriteMendsThem) {
  auto& st = run.store();
  st.SetString(tally::PlayedKey("Match", 0), "lots");
  st.SetInt(tally::WinsKey("Match", 0), 3);  // more wins than matches
  st.SetInt(tally::PlayedKey("Match", 1), -4);
  st.SetInt(tally::WinsKey("Match", 1), -1);
  st.SetString(tally::CrownsKey(2), "x");
  st.SetInt(tally::PlayedKey("Match", 3), 2147483647);
  st.SetInt(tally::WinsKey("Match", 3), 5);
  EXPECT_EQ(T(0).played, 0);
  EXPECT_EQ(T(0).wins, 0);
  EXPECT_EQ(T(1).played, 0);
  EXPECT_EQ(T(1).wins, 0);
  EXPECT_EQ(tally::Crowns(2), 0);
  // The first list says who played and the second who won. Seat 0 must end at 1 win: had its
  // impossible 3 been kept, it would reach 4.
  tally::RecordMatch("Match", {true, true, false, true}, {true, false, false, true});
  tally::RecordCrowns({false, false, true, false});
  EXPECT_EQ(st.GetInt(tally::PlayedKey("Match", 0)), 1);
  EXPECT_EQ(st.GetInt(tally::WinsKey("Match", 0)), 1);
  EXPECT_EQ(st.GetInt(tally::PlayedKey("Match", 1)), 1);
  EXPECT_EQ(st.GetInt(tally::WinsKey("Match", 1)), 0);
  EXPECT_EQ(st.GetInt(tally::CrownsKey(2)), 1);
  // One more would overflow a 32-bit int. The wins of the same seat still rise, from 5 to 6.
  EXPECT_EQ(st.GetInt(tally::PlayedKey("Match", 3)), 2147483647) << "a full count stays full";
  EXPECT_EQ(st.GetInt(tally::WinsKey("Match", 3)), 6);
}

}  // namespace
}  // namespace pg
