// Win shares over many seeds, printed for tuning: run with --gtest_also_run_disabled_tests.
#include "StreetScan.h"

namespace {

TEST(StreetScan, DISABLED_ChickenCrossing) {
  streettest::Print("1 person (autopilot) and 3 bots", streettest::Scan("ChikkenGame", 60, 1, true, true, 200));
  streettest::Print("4 people (autopilot)", streettest::Scan("ChikkenGame", 60, 4, false, true, 100));
  streettest::Print("2 people (autopilot) and 2 bots", streettest::Scan("ChikkenGame", 60, 2, true, true, 100));
}

}  // namespace

