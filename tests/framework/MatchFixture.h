#pragma once
// A match scene the framework owns, built in the test: the match template, four players that a test
// knocks out by hand, and a clock. Its controller is one of the tiny kinds below, one per match kind.

#include "GameFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

#include <string>

namespace pg::matchtest {

// A player that does nothing but stand there until a test knocks it out.
class TestPlayer : public eng::Behaviour {
 public:
  bool IsSMove = false;
  bool IsAIPlayer = false;
  float FallSeconds = 0.15f;  // from the knock to the object's removal, as a fall into the water
  // Out of the match: listed in a tournament, removed a moment later.
  void KnockOut();
};

// The elimination game: last one standing.
class LastStandingMatch : public MatchController {
 protected:
  void SetBot(eng::GameObject& p, bool bot) override;
  void SetMove(eng::GameObject& p, bool move) override;
};

// A timed match with a clock of `Length` seconds.
class TimedMatch : public LastStandingMatch {
 public:
  float Length = 60;

 protected:
  float GameLength() const override { return Length; }
};

// A score game with a clock of `Length` seconds.
class TestScoreMatch : public ScoreMatch {
 public:
  float Length = 60;

 protected:
  void SetBot(eng::GameObject& p, bool bot) override;
  void SetMove(eng::GameObject& p, bool move) override;
  float GameLength() const override { return Length; }
};

// A team game that ends when a test calls GameOver.
class TestTeamMatch : public TeamMatch {
 protected:
  void SetBot(eng::GameObject& p, bool bot) override;
  void SetMove(eng::GameObject& p, bool move) override;
};

// Registers the test types once.
void RegisterTestTypes();

// The scene's text with `controller` as its match controller.
std::string MatchSceneText(const std::string& controller);

class MatchFixture : public ::testing::Test {
 protected:
  explicit MatchFixture(float fps = 60) : run(7, ":memory:", fps) { RegisterTestTypes(); }
  // Writes the session keys (a negative value leaves a key absent) and opens the match scene.
  void Open(const std::string& controller, int players, int needBot, int cups);
  MatchController& controller() { return *MatchController::Current(); }
  bool Active(const std::string& path);
  void Knock(const std::string& seatName);
  int Points(int seat) { return run.store().GetInt(kNewCountKeys[size_t(seat)]); }
  TestPlayer* Seat(int seat);

  pgtest::GameRun run;
};

}  // namespace pg::matchtest
