#pragma once
// A run map opened headless with chosen settings, and shortcuts to finish or remove runners the way
// the course's triggers do.

#include "support/GameFixture.h"

#include "games/track/run/run.h"

#include <memory>
#include <string>

namespace runtest {

struct RunSettings {
  int players = 4;
  int needBot = 0;
  int cups = 0;
};

class RunRun {
 public:
  explicit RunRun(const RunSettings& s, const std::string& scene = "SampleScene", uint64_t seed = 1);

  pgtest::GameRun& run() { return *run_; }
  pg::RunGameController& controller() { return *controller_; }
  // The runner of a seat while it is in the match, or null.
  pg::PlayerScript* Runner(int seat) const;
  // The runner crosses the finish line, or meets a deadly trigger, as the course's objects make it.
  void Finish(int seat);
  void Remove(int seat);
  // Steps past the release (1.2 s) and the view's start (1.7 s).
  void Release() { run_->Seconds(1.8); }
  bool Shown(const std::string& path) const;

 private:
  void Touch(int seat, const char* tag);
  std::unique_ptr<pgtest::GameRun> run_;
  pg::RunGameController* controller_ = nullptr;
};

}  // namespace runtest
