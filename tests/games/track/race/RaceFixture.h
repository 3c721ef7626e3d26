#pragma once
// A race map opened headless with chosen settings, and shortcuts to drive its cars' lap triggers.

#include "support/GameFixture.h"

#include "games/track/race/race.h"

#include <memory>
#include <string>

namespace racetest {

struct RaceSettings {
  int players = 4;
  int needBot = 0;
  int mode = 0;
  int cups = 0;
};

class RaceRun {
 public:
  explicit RaceRun(const RaceSettings& s, const std::string& scene = "RaceMap1", uint64_t seed = 1);

  pgtest::GameRun& run() { return *run_; }
  pg::RaceGameController& controller() { return *controller_; }
  // The car of a seat that is in the race (person or bot), or null.
  eng::GameObject* Car(int seat) const;
  pg::RaceDriver* Driver(int seat) const;
  // Passes the three checkpoints and the finish line, as a clean lap does.
  void CompleteLap(int seat);
  // Steps past the start signal (1.2 s).
  void Release() { run_->Seconds(1.4); }
  bool Shown(const std::string& path) const;

 private:
  std::unique_ptr<pgtest::GameRun> run_;
  pg::RaceGameController* controller_ = nullptr;
};

}  // namespace racetest
