// The menu's win tallies card: what it lists, and the reset that asks first.
#include "FrontendFixture.h"

namespace {
using pgtest::MenuRun;

TEST(TalliesPanel, ListsPlayedGamesAndCrownsAndResetsOnlyAfterAYes) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  auto* panel = m.run().Find("/Tallies")->GetComponent<pg::TalliesPanel>();
  ASSERT_TRUE(m.Click("/Tallies/OpenButton"));
  EXPECT_TRUE(m.Shown("/Tallies/TalliesPanel"));
  EXPECT_TRUE(m.Shown("/Tallies/TalliesPanel/Card/Empty"));
  // With nothing recorded there is not even a heading row; the Empty text stands in for the whole
  // table.
  EXPECT_TRUE(panel->rows.empty());
  ASSERT_TRUE(m.Click("/Tallies/TalliesPanel/Card/CloseButton"));
  EXPECT_FALSE(m.Shown("/Tallies/TalliesPanel"));

  // The first list marks the seats that played and the second the winners, in the order red, blue,
  // green, yellow. GameOf maps both race maps to "Race", so the two matches add up in one row:
  // blue 2 / 2, red 0 / 2, and 0 / 0 for the seats that sat out.
  pg::tally::RecordMatch(pg::tally::GameOf("RaceMap2"), {true, true, false, false}, {false, true, false, false});
  pg::tally::RecordMatch(pg::tally::GameOf("RaceMap5"), {true, true, false, false}, {false, true, false, false});
  pg::tally::RecordMatch("Sumo", {true, true, true, true}, {true, false, false, false});
  pg::tally::RecordCrowns({false, false, true, false});
  m.store().SetString("UnrelatedKey", "kept");
  ASSERT_TRUE(m.Click("/Tallies/OpenButton"));
  EXPECT_FALSE(m.Shown("/Tallies/TalliesPanel/Card/Empty"));
  // Sumo was recorded last but is listed first, so the rows do not follow the order of recording.
  EXPECT_EQ(panel->rows, (std::vector<std::string>{"Wins / played | Red | Blue | Green | Yellow",
                                                   "Sumo | 1 / 1 | 0 / 1 | 0 / 1 | 0 / 1",
                                                   "Race | 0 / 2 | 2 / 2 | 0 / 0 | 0 / 0",
                                                   "Tournaments won | 0 | 0 | 1 | 0"}));

  ASSERT_TRUE(m.Click("/Tallies/TalliesPanel/Card/ResetButton"));
  EXPECT_TRUE(m.Shown("/Tallies/TalliesPanel/Card/Confirm"));
  ASSERT_TRUE(m.Click("/Tallies/TalliesPanel/Card/Confirm/NoButton"));
  // Seat 1 is blue, whose two race wins must survive the No.
  EXPECT_EQ(pg::tally::Read("Race", 1).wins, 2) << "no keeps everything";
  EXPECT_TRUE(m.Shown("/Tallies/TalliesPanel/Card/ResetButton"));
  ASSERT_TRUE(m.Click("/Tallies/TalliesPanel/Card/ResetButton"));
  ASSERT_TRUE(m.Click("/Tallies/TalliesPanel/Card/Confirm/YesButton"));
  // The reset deletes the keys instead of writing zeros, and it leaves keys that are not tallies
  // alone.
  EXPECT_FALSE(m.store().HasKey(pg::tally::WinsKey("Race", 1)));
  EXPECT_FALSE(m.store().HasKey(pg::tally::CrownsKey(2)));
  EXPECT_EQ(m.store().GetString("UnrelatedKey"), "kept");
  // The open card refreshes itself; it is not closed and opened again before this check.
  EXPECT_TRUE(panel->rows.empty());
  EXPECT_TRUE(m.Shown("/Tallies/TalliesPanel/Card/Empty"));
}

}  // namespace
