// Lap counting through the checkpoints and the finish line, the pad push and the engine pitch.
#include "RaceFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using racetest::RaceRun;

// The tags go to one fresh car in the order given, and laps and trackCont are what it must hold
// after the last tag, not at any point between.
struct LapCase {
  const char* name;
  std::vector<const char*> tags;
  int laps;
  int trackCont;
};
void PrintTo(const LapCase& c, std::ostream* os) { *os << c.name; }

class LapRules : public ::testing::TestWithParam<LapCase> {};

// The tags are handed straight to OnLapTrigger, with no driving or collisions, so their order
// alone decides the result. The HUD label must agree with the counter after every sequence,
// including those that earn no lap.
TEST_P(LapRules, CountsOnlyCheckpointOneThenTwoAndThreeThenTheLine) {
  RaceRun race({.players = 4});
  race.Release();
  pg::RaceDriver* car = race.Driver(0);
  ASSERT_NE(car, nullptr);
  ASSERT_TRUE(car->IsSMove);
  for (const char* t : GetParam().tags) car->OnLapTrigger(t);
  EXPECT_EQ(car->Laps, GetParam().laps);
  EXPECT_EQ(car->TrackCont, GetParam().trackCont);
  EXPECT_EQ(race.run().Find("/RaceHud/LapRed/Label")->GetComponent<eng::Text>()->text,
            std::to_string(GetParam().laps) + "/3");
}

// The line clears the progress whether or not it grants a lap. In LineWithoutLapResets, Track1 and
// Track2 are lost at the first Finish, so the later Track3 cannot complete them and the second
// Finish still leaves 0 laps.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LapRules,
    ::testing::Values(
        LapCase{"InOrder", {"Track1", "Track2", "Track3", "Finish"}, 1, 0},
        LapCase{"ThreeBeforeTwo", {"Track1", "Track3", "Track2", "Finish"}, 1, 0},
        LapCase{"MissingThree", {"Track1", "Track2", "Finish"}, 0, 0},
        LapCase{"OneTwiceIgnored", {"Track1", "Track1", "Track2", "Track3", "Finish"}, 1, 0},
        LapCase{"OneAgainInTheLapIgnored", {"Track1", "Track2", "Track1", "Track3", "Finish"}, 1, 0},
        LapCase{"NoCheckpointOne", {"Track2", "Track3", "Finish"}, 0, 0},
        LapCase{"LineWithoutLapResets", {"Track1", "Track2", "Finish", "Track3", "Finish"}, 0, 0},
        LapCase{
            "BackOverTheLineCostsTheLap", {"Track1", "Track2", "Track3", "Finish", "Track1", "Track2", "Finish"}, 1, 0},
        LapCase{"TwoLaps", {"Track1", "Track2", "Track3", "Finish", "Track1", "Track3", "Track2", "Finish"}, 2, 0},
        LapCase{"InProgress", {"Track1", "Track3"}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LapRulesWhileStopped, NothingCountsBeforeTheStartOrAfterAStop) {
  RaceRun race({.players = 4});
  pg::RaceDriver* car = race.Driver(0);
  ASSERT_NE(car, nullptr);
  race.CompleteLap(0);  // before the 1.2 s release
  EXPECT_EQ(car->Laps, 0);
  EXPECT_EQ(car->TrackCont, 0);
  race.Release();
  car->OnLapTrigger("SpeedUp");
  EXPECT_TRUE(car->IsBonus);
  // The first pad set IsBonus, so it is cleared by hand here; otherwise the last check would see
  // the old push instead of a new one.
  car->IsSMove = false;
  car->IsBonus = false;
  race.CompleteLap(0);
  car->OnLapTrigger("SpeedUp");
  EXPECT_EQ(car->Laps, 0);
  EXPECT_FALSE(car->IsBonus);
}

TEST(LapEffects, ALapBlinksPlaysTheLapSoundAndThePadPushEnds) {
  RaceRun race({.players = 4});
  race.Release();
  pg::RaceDriver* car = race.Driver(1);
  eng::GameObject* white = race.run().Find("/Cars/PlayerBlue/WhiteBody");
  ASSERT_NE(white, nullptr);
  race.CompleteLap(1);
  EXPECT_TRUE(white->activeSelf());
  // The checks fall 0.2, 0.35 and 0.55 s after the lap, clear of the switches at 0.15 and 0.3 s,
  // so a frame more or less does not change the answer.
  race.run().Seconds(0.2);  // off after 0.15 s, on again at 0.3 s
  EXPECT_FALSE(white->activeSelf());
  race.run().Seconds(0.15);
  EXPECT_TRUE(white->activeSelf());
  race.run().Seconds(0.2);
  EXPECT_FALSE(white->activeSelf());
  EXPECT_FLOAT_EQ(car->SkidSource->volume, 0.7f);

  car->OnLapTrigger("SpeedUp");
  ASSERT_TRUE(car->IsBonus);
  race.run().Seconds(0.3);
  EXPECT_FALSE(car->IsBonus);
  EXPECT_FLOAT_EQ(car->BonusTimer, 0);
}

TEST(EngineSound, PitchClimbsWithSpeedAndFallsToTheFloorAtRest) {
  RaceRun race({.players = 4});
  race.Release();
  pg::RaceDriver* car = race.Driver(0);
  eng::AudioSource* engine = car->Source.get();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->clip.name, "Race.Engine");
  EXPECT_TRUE(engine->loop);
  // Update is called directly below, without an engine frame to set the time step, so 60 calls
  // stand for one second.
  eng::Time::deltaTime = 1 / 60.0f;
  float last = 0;
  for (int f = 0; f < 60; ++f) {
    // The speed is written again before each Update, so the pitch sees a steady 3 whatever the
    // driver does to it.
    car->MoveSpeed = 3;
    car->Update();
  }
  last = engine->pitch;
  EXPECT_NEAR(last, 0.7f + 3 / car->SpeedTimer, 1e-4f);
  // With the formula above, this holds only while SpeedTimer is below about 4.29, since 3 / 4.29
  // is 0.7.
  EXPECT_GT(last, 1.4f);
  EXPECT_LE(last, car->maxPitch);
  for (int f = 0; f < 120; ++f) {
    car->MoveSpeed = 0;
    car->Update();
  }
  EXPECT_FLOAT_EQ(engine->pitch, car->minPitch);
  EXPECT_EQ(car->SpeedCount, 0);
}

}  // namespace
