// The race controller: single race game over, elimination crossings, tournament points.
#include "RaceFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using racetest::RaceRun;
using racetest::RaceSettings;

// Indexed by seat: 0 is Red, 1 Blue, 2 Green and 3 Yellow.
const char* kWin[] = {"/MatchHud/WinRed", "/MatchHud/WinBlue", "/MatchHud/WinGreen", "/MatchHud/WinYellow"};

using pgtest::AdRequests;

TEST(SingleRace, FirstHomeWinsAndEveryCarStops) {
  RaceRun race({.players = 4});
  race.Release();
  for (int s = 0; s < 4; ++s) ASSERT_TRUE(race.Driver(s)->IsSMove);
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(2);
  // Seat 0 crosses after the race is decided, and this late lap must not change the winner or turn
  // the result into a tie.
  race.CompleteLap(0);
  EXPECT_TRUE(race.controller().IsGameOver);
  EXPECT_TRUE(race.Shown(kWin[2]));
  EXPECT_FALSE(race.Shown("/MatchHud/GameOverTie"));
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(race.Driver(s)->IsSMove) << "seat " << s;
  EXPECT_TRUE(race.Shown("/MatchHud/GameOverPanel"));
  EXPECT_FALSE(race.Shown("/MatchHud/GameOverButtons"));
  // The panel shows at once but its buttons come later, so both sides of that delay are checked.
  race.run().Seconds(2.1);
  EXPECT_TRUE(race.Shown("/MatchHud/GameOverButtons"));
  pg::RunState st = pg::RunReport::Collect();
  EXPECT_EQ(st.winners, std::vector<std::string>{"PlayerGreen"});
  EXPECT_FALSE(st.draw);
}

TEST(SingleRace, SeatSetupActivatesCarsAndJoysticksBySettings) {
  struct Case {
    int players, needBot;
    std::vector<int> humans, bots;
  };
  // A single player gets three bots even with needBot at 0, while two or three players get them
  // only when it is 1. With no players the field stays empty, even though needBot is 1.
  for (const Case& c : {Case{1, 0, {0}, {1, 2, 3}}, Case{2, 1, {0, 1}, {2, 3}}, Case{2, 0, {0, 1}, {}},
                        Case{3, 1, {0, 1, 2}, {3}}, Case{4, 1, {0, 1, 2, 3}, {}}, Case{0, 1, {}, {}}}) {
    RaceRun race({.players = c.players, .needBot = c.needBot});
    race.Release();
    std::vector<int> humans, bots;
    for (int s = 0; s < 4; ++s) {
      std::string name(pg::kSeatObjectNames[size_t(s)]);
      if (race.Shown("/Cars/" + name)) humans.push_back(s);
      if (race.Shown("/Bots/" + name)) bots.push_back(s);
      // Only seats driven by a person get a joystick; a bot's seat must not show one.
      EXPECT_EQ(race.Shown("/RaceHud/Joystick" + std::string(pg::kSeatColourNames[size_t(s)])),
                race.Shown("/Cars/" + name));
    }
    EXPECT_EQ(humans, c.humans) << "PlayerNumers " << c.players;
    EXPECT_EQ(bots, c.bots) << "PlayerNumers " << c.players;
    ASSERT_EQ(race.controller().ActivePlayers.size(), c.humans.size() + c.bots.size());
    // Active cars must stay in seat order, people and bots mixed. Writing i + 1 < size keeps the
    // loop from running on the empty field, where size - 1 would wrap to a huge unsigned number.
    for (size_t i = 0; i + 1 < race.controller().ActivePlayers.size(); ++i)
      EXPECT_LT(pg::SeatOfName(race.controller().ActivePlayers[i]->name),
                pg::SeatOfName(race.controller().ActivePlayers[i + 1]->name));
    for (auto& car : race.controller().ActivePlayers) EXPECT_TRUE(car->GetComponent<pg::RaceDriver>()->IsSMove);
  }
}

// Each entry in crossings is a full lap by that seat, so a seat listed twice has completed two
// laps.
struct EliminationCase {
  const char* name;
  int players;
  std::vector<int> crossings;   // seats completing their next lap, in order
  std::vector<int> eliminated;  // in order
  int winner;
};
void PrintTo(const EliminationCase& c, std::ostream* os) { *os << c.name; }

class EliminationRace : public ::testing::TestWithParam<EliminationCase> {};

// A lap ends once all but one of the remaining cars have crossed, and the one left out is removed.
// With two cars left, a single crossing therefore decides the race.
TEST_P(EliminationRace, LastOfEachEarlyLapExplodesUntilTwoAreLeft) {
  const EliminationCase& c = GetParam();
  RaceRun race({.players = c.players, .mode = 1});
  race.Release();
  for (int seat : c.crossings) {
    ASSERT_FALSE(race.controller().IsGameOver) << "game over before seat " << seat << " crossed";
    race.CompleteLap(seat);
    // Without this wait the next crossing could arrive while the list of cars still to cross is
    // empty, and would not count towards the next elimination.
    race.run().Seconds(0.5);  // past the 0.2 s list reset
  }
  ASSERT_TRUE(race.controller().IsGameOver);
  std::vector<int> gone;
  for (const std::string& n : race.controller().Eliminated) gone.push_back(pg::SeatOfName(n));
  EXPECT_EQ(gone, c.eliminated);
  for (int s : c.eliminated) EXPECT_EQ(race.Car(s), nullptr) << "seat " << s << " still in the race";
  EXPECT_TRUE(race.Shown(kWin[c.winner]));
  EXPECT_EQ(race.controller().ActivePlayers.size(), 1u);
  EXPECT_FALSE(race.Driver(c.winner)->IsSMove);
  EXPECT_NE(race.run().world().Find("RaceExplosion"), nullptr);
}

// In Four, seats 0, 1 and 2 cross first, so 3 goes. Then 2 and 0 cross, so 1 goes. The last
// crossing by 0 removes 2 and leaves 0 the winner.
INSTANTIATE_TEST_SUITE_P(Cars, EliminationRace,
                         ::testing::Values(EliminationCase{"Two", 2, {1}, {0}, 1},
                                           EliminationCase{"Three", 3, {0, 2, 2}, {1, 0}, 2},
                                           EliminationCase{"Four", 4, {0, 1, 2, 2, 0, 0}, {3, 1, 2}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EliminationRace, CrossingsCountNotCars) {
  // Red crossing back and forth after lap 1 is reported again each time.
  RaceRun race({.players = 4, .mode = 1});
  race.Release();
  race.CompleteLap(0);
  pg::RaceDriver* red = race.Driver(0);
  // The car has passed no checkpoint since its lap, so this earns no new lap, yet the controller
  // still counts it as a second crossing.
  red->OnLapTrigger("Finish");
  EXPECT_EQ(race.controller().LastPlayer, 2);
  red->OnLapTrigger("Finish");
  race.run().Seconds(0.5);
  // The third crossing leaves Blue, Green and Yellow; the first of them in seat order goes.
  EXPECT_EQ(race.controller().Eliminated, std::vector<std::string>{"PlayerBlue"});
  // The count starts again from zero after an elimination, ready for the next lap.
  EXPECT_EQ(race.controller().LastPlayer, 0);
}

TEST(EliminationRace, ACrossingWithinTheListResetEliminatesNobody) {
  RaceRun race({.players = 4, .mode = 1});
  race.Release();
  for (int s : {0, 1, 2}) race.CompleteLap(s);  // Yellow goes
  // Two frames are too short for the reset, so the crossings below fall inside the window.
  race.run().Frames(2);
  race.Driver(0)->OnLapTrigger("Finish");  // Players is empty until the reset
  race.Driver(0)->OnLapTrigger("Finish");
  // Three cars are left, so two counted crossings would be enough to remove another one. Three are
  // sent to show that none of them has that effect.
  race.Driver(0)->OnLapTrigger("Finish");
  race.run().Seconds(0.5);
  EXPECT_EQ(race.controller().Eliminated, std::vector<std::string>{"PlayerYellow"});
  EXPECT_EQ(race.controller().ActivePlayers.size(), 3u);
}

// The points follow the order of finishing, not the seats: Blue, Red, Yellow and Green come home
// in turn and get 3, 2, 1 and 0.
TEST(Tournament, FinishingOrderScoresThreeTwoOneNothing) {
  RaceRun race({.players = 4, .cups = 1});
  AdRequests ads;  // after the engine, whose start installs the host's hooks
  race.Release();
  const std::vector<int> order{1, 0, 3, 2};
  for (size_t i = 0; i < order.size(); ++i) {
    for (int lap = 0; lap < 3; ++lap) race.CompleteLap(order[i]);
    EXPECT_FALSE(race.Driver(order[i])->IsSMove) << "a finisher stops where it crossed";
    // The panel must wait for the last finisher, while each car that comes home asks for one ad.
    EXPECT_EQ(race.Shown("/MatchHud/GameOverPanel"), i + 1 == order.size());
    EXPECT_EQ(ads.count, int(i) + 1);
    if (i + 1 < order.size()) {
      EXPECT_TRUE(race.Driver(order[i + 1])->IsSMove);
    }
  }
  auto& st = race.run().store();
  EXPECT_EQ(st.GetInt("BlueNewCount"), 3);
  EXPECT_EQ(st.GetInt("RedNewCount"), 2);
  EXPECT_EQ(st.GetInt("YellowNewCount"), 1);
  EXPECT_EQ(st.GetInt("GreenNewCount"), 0);
  EXPECT_TRUE(race.Shown(kWin[1]));
  EXPECT_TRUE(race.controller().WinnerFlag[1]);
  // A tournament race goes on to the points count, so the buttons that end a single race must not
  // be scheduled.
  EXPECT_TRUE(race.controller().IsInvoking("GetCount"));
  EXPECT_FALSE(race.controller().IsInvoking("GetButtons"));
}

// Blue finishes, while Red has two laps and a checkpoint, Yellow two laps and Green one. Yellow
// completed its second lap before Red did, so ranking by time of crossing would wrongly put it
// second; progress at the deadline decides.
TEST(Tournament, OnceTheFirstIsHomeTheOthersHaveUntilTheDeadlineThenRankByProgress) {
  RaceRun race({.players = 4, .cups = 1});
  race.Release();
  ASSERT_FLOAT_EQ(race.controller().FinishDeadline, 30);
  race.CompleteLap(3);
  race.CompleteLap(3);
  race.CompleteLap(0);
  race.CompleteLap(0);
  race.Driver(0)->OnLapTrigger("Track1");  // Red is further round its third lap than Yellow
  race.CompleteLap(2);
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(1);
  // The clock shows on both sides of the table, the top one turned to the players across it.
  const char* panels[] = {"/RaceHud/FinishCountdownBottom", "/RaceHud/FinishCountdownTop"};
  for (const char* p : panels) EXPECT_TRUE(race.Shown(p)) << p;
  // A half turn can be reported as 180 or -180 degrees, so the sign is dropped.
  EXPECT_NEAR(std::fabs(race.run().Find(panels[1])->transform.localRotation.ZDegrees()), 180, 0.01);
  // At 29 of the 30 seconds the race is still open with one second on the clock. The further 1.1 s
  // carries it just past the deadline.
  race.run().Seconds(29);
  EXPECT_FALSE(race.controller().IsGameOver);
  for (const char* p : panels)
    EXPECT_EQ(race.run().Find(std::string(p) + "/Label")->GetComponent<eng::Text>()->text, "00:01") << p;
  race.run().Seconds(1.1);
  ASSERT_TRUE(race.controller().IsGameOver);
  for (const char* p : panels) EXPECT_FALSE(race.Shown(p)) << p;
  auto& st = race.run().store();
  EXPECT_EQ(st.GetInt("BlueNewCount"), 3);
  EXPECT_EQ(st.GetInt("RedNewCount"), 2);
  EXPECT_EQ(st.GetInt("YellowNewCount"), 1);
  EXPECT_EQ(st.GetInt("GreenNewCount"), 0);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(race.Driver(s)->IsSMove);
  EXPECT_TRUE(race.controller().IsInvoking("GetCount"));
}

// A car home in a tournament race leaves the road beside the finish line and touches nothing, so
// the cars still racing never pile into it.
TEST(Tournament, ACarHomeLeavesTheRacingLine) {
  RaceRun race({.players = 4, .cups = 1});
  race.Release();
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(2);
  race.run().Seconds(1);
  auto* track = race.run().Find("/Track")->GetComponent<pg::RaceTrack>();
  eng::GameObject* car = race.Car(2);
  // The car must be clear of the road's edge by more than 0.4, not merely off the centre line. The
  // later distance check keeps it near the finish line, so it cannot pass by being moved far away.
  EXPECT_GT(track->geometry()->DistanceToCentre(car->transform.position().xy()), track->Width * 0.5f + 0.4f);
  EXPECT_FALSE(car->transform.Find("Wheels")->gameObject().activeSelf());
  EXPECT_LT(eng::Vec2::Distance(car->transform.position().xy(),
                                race.run().Find("/LapTriggers/Finish")->transform.position().xy()),
            3.0f);
  EXPECT_TRUE(race.Driver(0)->IsSMove) << "the others race on";
}

// Once the deadline has ranked the field, a car still crossing the line asks for no more ads.
TEST(Tournament, ACarHomeAfterTheDeadlineAsksForNothing) {
  RaceRun race({.players = 2, .cups = 1});
  race.Release();
  pgtest::AdRequests ads;
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(1);
  EXPECT_EQ(ads.count, 1);
  // The clock started when Blue came home, so 31 s is past the default deadline of 30 and Red is
  // ranked without finishing.
  race.run().Seconds(31);
  ASSERT_TRUE(race.controller().IsGameOver);
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(0);
  EXPECT_EQ(ads.count, 1);
}

TEST(Tournament, WithoutADeadlineTheRaceWaitsForEveryCar) {
  RaceRun race({.players = 2, .cups = 1});
  // Zero turns the deadline off. It is set before any car can finish, since the first one home
  // would start the clock.
  race.controller().FinishDeadline = 0;
  race.Release();
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(1);
  // This is twice the default deadline, so a clock left running would have ended the race by now.
  race.run().Seconds(60);
  EXPECT_FALSE(race.controller().IsGameOver);
  for (int lap = 0; lap < 3; ++lap) race.CompleteLap(0);
  EXPECT_TRUE(race.controller().IsGameOver);
  EXPECT_EQ(race.run().store().GetInt("BlueNewCount"), 3);
  EXPECT_EQ(race.run().store().GetInt("RedNewCount"), 0);
}

// The places are the eliminations read backwards. Yellow, Blue and Green explode in that order and
// Red survives, so Red gets 3, Green 2, Blue 1 and Yellow 0.
TEST(Tournament, EliminationRaceScoresTheWinnerThenTheLastToExplode) {
  RaceRun race({.players = 4, .mode = 1, .cups = 1});
  race.Release();
  for (int seat : {0, 1, 2, 2, 0, 0}) {
    race.CompleteLap(seat);
    race.run().Seconds(0.5);
  }
  ASSERT_TRUE(race.controller().IsGameOver);
  auto& st = race.run().store();
  EXPECT_EQ(st.GetInt("RedNewCount"), 3);
  EXPECT_EQ(st.GetInt("GreenNewCount"), 2);
  EXPECT_EQ(st.GetInt("BlueNewCount"), 1);
  EXPECT_EQ(st.GetInt("YellowNewCount"), 0);
  EXPECT_TRUE(race.controller().IsInvoking("GetCount"));
}

TEST(Rules, TurnTowardsTakesTheShortWayAndWrapBackStaysOnTheLoop) {
  // The remainder brings the difference into -180 to 180, so angles a full turn apart, such as 180
  // and -180, compare as equal.
  auto degreesFrom = [](const eng::Quat& q, float deg) {
    return std::fabs(std::remainder(q.ZDegrees() - deg, 360.0f));
  };
  // From 170 to -170 the short way is 20 degrees through 180, so half of it ends at 180; plain
  // interpolation of the numbers would give 0.
  EXPECT_LT(degreesFrom(pg::TurnTowards(eng::Quat::AboutZ(170), -170, 0.5f), 180), 1e-3);
  // A fraction above 1 stops at the target: 10 towards 50 by 2.0 gives 50, not 90.
  EXPECT_LT(degreesFrom(pg::TurnTowards(eng::Quat::AboutZ(10), 50, 2.0f), 50), 1e-3);
  EXPECT_EQ(pg::WrapBack(1, 2, 6), 5);
  EXPECT_EQ(pg::WrapBack(0, 2, 6), 4);
  EXPECT_EQ(pg::WrapBack(4, 2, 6), 2);
  // Two back from 0 on a loop of one is -2, and adding the length once would still leave -1, so
  // the step has to wrap fully.
  EXPECT_EQ(pg::WrapBack(0, 2, 1), 0);
}

}  // namespace
