// The fixed tables of tournaments: draw rows, the reveal chain, what follows a match, crowning.

#include "engine/engine.h"
#include "tournament/tournament.h"

#include <gtest/gtest.h>

#include <set>

namespace pg {
namespace {

// Rows 3 to 5 of the mixed table each pick a map at random. The tank row stops at TankMap6,
// although the tank table has eight maps.
TEST(DrawTable, MapRowsDrawOnlyTheirMaps) {
  // A fixed seed makes the draws repeat, so a failure can be reproduced.
  eng::Random::InitState(4);
  struct Row {
    int row;
    std::set<std::string> allowed;
  } rows[] = {
      {3, {"SampleScene", "RunMap2", "RunMap3", "RunMap4"}},
      {4, {"TankMap1", "TankMap2", "TankMap3", "TankMap4", "TankMap5", "TankMap6"}},
      {5, {"RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4", "RaceMap5", "RaceMap6"}},
  };
  for (auto& r : rows) {
    std::set<std::string> seen;
    // With at most six maps in a row, 400 even draws leave practically no chance of missing one.
    // Collecting into a set lets one comparison catch both a missing and a foreign scene.
    for (int i = 0; i < 400; ++i) seen.insert(TournamentRules::DrawScene(r.row, false));
    EXPECT_EQ(seen, r.allowed) << "row " << r.row;  // every map turns up, nothing else does
  }
}

// SampleScene counts as map 1 despite having no digit. A name gives 0 when it has no number, or
// when something other than a number follows the map prefix, as in RaceMap2b.
TEST(DrawTable, MapNumberOfEachSceneARevealNames) {
  const std::pair<const char*, int> cases[] = {{"SampleScene", 1}, {"RunMap4", 4},   {"TankMap8", 8}, {"RaceMap6", 6},
                                               {"Sumo", 0},        {"Bumpercar", 0}, {"TankMap", 0},  {"TankMapX", 0},
                                               {"RaceMap2b", 0},   {"", 0}};
  for (auto [scene, n] : cases) EXPECT_EQ(TournamentRules::MapNumber(scene), n) << scene;
}

TEST(DrawTable, FixedRowsAndTheTankTable) {
  // The null entries stand for rows 3 to 5, whose result is random and is checked by the map row
  // test.
  const char* mixed[] = {"Bumpercar", "BoxGame", "ColorDash", nullptr,       nullptr,    nullptr,     "Sumo",
                         "SeaBattle", "Ghost",   "Ninja",     "ChikkenGame", "BankGame", "BomberGame"};
  // An assert, because the loop below indexes mixed by row and relies on there being exactly 13.
  ASSERT_EQ(TournamentRules::DrawRows(false), 13);
  for (int i = 0; i < 13; ++i)
    if (mixed[i]) {
      EXPECT_EQ(TournamentRules::DrawScene(i, false), mixed[i]);
    }
  ASSERT_EQ(TournamentRules::DrawRows(true), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TournamentRules::DrawScene(i, true), "TankMap" + std::to_string(i + 1));
  for (int outside : {-1, 13, 40}) EXPECT_EQ(TournamentRules::DrawScene(outside, false), "") << outside;
  // Row 8 is valid in the mixed table but is the first one past the end of the tank table.
  for (int outside : {-1, 8}) EXPECT_EQ(TournamentRules::DrawScene(outside, true), "") << outside;
}

// The scoreboard's chain for every seat count and bot answer: which seats are revealed, and
// the delay before the board ends.
TEST(RevealChain, EverySeatCountAndBotAnswer) {
  struct Case {
    int players, bots;
    int seatsRevealed;
  } cases[] = {
      {1, 0, 4},
      {1, 1, 4},
      {2, 0, 2},
      {2, 1, 4},
      {3, 0, 3},
      {3, 1, 4},
      {4, 0, 4},
      {4, 1, 4},
      // Seat counts the menu never writes still end the board after Blue.
      {0, 0, 2},
      {0, 1, 2},
      {5, 1, 2},
      {-1, 0, 2},
  };
  const char* on[] = {"RedOn", "BlueOn", "GreenOn", "YellowOn"};
  for (auto& c : cases) {
    int seat = 0, revealed = 0;
    TournamentRules::Step step;
    // Walks the chain as the board would: reveal a seat, ask what follows, move on until the
    // answer is EndTournament. Counting comes before asking, so the seat that ends the chain is
    // included.
    while (true) {
      ++revealed;
      step = TournamentRules::AfterReveal(seat, c.players, c.bots);
      if (step.op != "EndTournament") {
        // Stops a chain that tries to go on after Yellow, which would read past the end of on and
        // could loop forever.
        ASSERT_LT(seat, 3);
        EXPECT_EQ(step.op, on[seat + 1]);
        EXPECT_FLOAT_EQ(step.delay, 2);
        ++seat;
        continue;
      }
      break;
    }
    EXPECT_EQ(revealed, c.seatsRevealed) << c.players << " players, bots " << c.bots;
    EXPECT_FLOAT_EQ(step.delay, 2.5f);
  }
}

// The first argument includes the match just finished. After 2 of 3 the count 2 is stored and slot
// 3 loads; after the third comes the final. Zero matches, or more than the schedule holds, give
// Nothing.
TEST(AfterMatch, ThreeAndFiveMatchSchedules) {
  using A = TournamentRules::Advance;
  struct Case {
    int played, big;
    A::Kind kind;
    int store, slot;
  } cases[] = {
      {1, 0, A::Load, 1, 2},  {2, 0, A::Load, 2, 3},    {3, 0, A::Final, 0, 0},   {4, 0, A::Nothing, 0, 0},
      {1, 1, A::Load, 1, 2},  {2, 1, A::Load, 2, 3},    {3, 1, A::Load, 3, 4},    {4, 1, A::Load, 4, 5},
      {5, 1, A::Final, 0, 0}, {6, 1, A::Nothing, 0, 0}, {0, 0, A::Nothing, 0, 0},
  };
  for (auto& c : cases) {
    A a = TournamentRules::AfterMatch(c.played, c.big);
    EXPECT_EQ(a.kind, c.kind) << c.played << "/" << c.big;
    // The count and slot are compared for Load alone; the zeros in the other rows are fillers.
    if (c.kind == A::Load) {
      EXPECT_EQ(a.storeCount, c.store);
      EXPECT_EQ(a.scheduleSlot, c.slot);
    }
  }
  // The team variant takes no size argument and follows the three-match schedule.
  EXPECT_EQ(TournamentRules::AfterMatchVS(2).scheduleSlot, 3);
  EXPECT_EQ(TournamentRules::AfterMatchVS(3).kind, A::Final);
  EXPECT_EQ(TournamentRules::AfterMatchVS(4).kind, A::Nothing);
  EXPECT_EQ(TournamentRules::ScheduleKey(4), "Level4name");
}

// A seat is crowned when its total equals the highest one, so 7, 3, 7, 1 crowns the first and
// third seats. A top score of zero counts too.
TEST(Crowning, EverySeatSharingTheTopIsCrowned) {
  using C = std::array<bool, kSeats>;
  EXPECT_EQ(TournamentRules::Crowned({5, 9, 2, 0}), (C{false, true, false, false}));
  EXPECT_EQ(TournamentRules::Crowned({7, 3, 7, 1}), (C{true, false, true, false}));
  EXPECT_EQ(TournamentRules::Crowned({0, 0, 0, 0}), (C{true, true, true, true}));
  EXPECT_EQ(TournamentRules::Crowned({4, 4, 0, 0}), (C{true, true, false, false}));  // two teams level
}

}  // namespace
}  // namespace pg
