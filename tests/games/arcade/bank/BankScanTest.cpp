// Win shares over many seeds, printed for tuning: run with --gtest_also_run_disabled_tests.
#include "games/arcade/chicken/StreetScan.h"

namespace {

TEST(StreetScan, DISABLED_BankRobbery) {
  streettest::Print("1 person (autopilot) and 3 bots", streettest::Scan("BankGame", 85, 1, true, true, 120));
  streettest::Print("4 people (autopilot)", streettest::Scan("BankGame", 85, 4, false, true, 60));
  streettest::Print("2 people (autopilot) and 2 bots", streettest::Scan("BankGame", 85, 2, true, true, 60));
}

// The first setup of the test above on its own, with 300 instead of 120 as the last argument, so a
// gtest filter can pick it without running the other two setups.
TEST(StreetScan, DISABLED_BankRobberyOnePerson) {
  streettest::Print("1 person (autopilot) and 3 bots", streettest::Scan("BankGame", 85, 1, true, true, 300));
}

}  // namespace
