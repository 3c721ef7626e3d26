// Every game scene of the catalogue, headless with bots and the autopilot, for each seat set-up and
// with and without a tournament: each match must end, and end consistently. A new scene is walked
// as soon as it is in the catalogue.

#include "GameFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace pg {
namespace {

struct Setup {
  int people;
  int needBot;
  bool tournament;
};

// The sanitizer build plays a lean set: one person with bots, two alone, four people in a tournament.
std::vector<Setup> Setups() {
#ifdef PG_SANITIZED
  return {{1, 0, false}, {2, 0, true}, {4, 0, false}};
#else
  std::vector<Setup> all;
  for (bool cup : {false, true}) {
    all.push_back({1, 0, cup});
    for (int people = 2; people <= 3; ++people)
      for (int bots : {0, 1}) all.push_back({people, bots, cup});
    all.push_back({4, 0, cup});
  }
  return all;
#endif
}

struct Played {
  bool ended = false;
  RunState state;
  std::string sceneAtEnd;
  double gameTime = 0;
  std::array<int, kSeats> points{};
  std::vector<std::string> names;
};

Played Play(const std::string& scene, const Setup& s, uint64_t seed) {
  pgtest::GameRun run(seed);
  run.engine().EnableAutopilot(uint32_t(seed) * 7 + 1);
  run.store().SetInt(keys::PlayerNumers, s.people);
  run.store().SetInt(keys::NeedBot, s.needBot);
  run.store().SetInt(keys::IsCups, s.tournament ? 1 : 0);
  Played p;
  if (!run.Open(scene)) return p;
  auto done = [&] {
    const std::string& now = run.engine().scenes().activeName();
    // A game played as a single match only (the deathmatch) ends on its buttons in a tournament too.
    if (s.tournament && (now == "TournamentScene" || now == "TournamentSceneVS")) return true;
    return RunReport::Collect().endReached;
  };
  // The state at game over, before a tournament's scoreboard replaces the scene.
  p.ended = run.RunUntil(
      [&] {
        auto* m = MatchController::Current();
        if (m && m->IsGameOver && p.names.empty()) {
          p.state = RunReport::Collect();
          p.names = m->Names;
          p.gameTime = eng::Time::time;
        }
        return done();
      },
      900);
  p.sceneAtEnd = run.engine().scenes().activeName();
  for (int i = 0; i < kSeats; ++i) p.points[size_t(i)] = run.store().GetInt(kNewCountKeys[size_t(i)]);
  return p;
}

class CatalogueWalk : public ::testing::TestWithParam<std::tuple<std::string, Setup>> {};

TEST_P(CatalogueWalk, EveryMatchEndsConsistently) {
  const auto& [scene, s] = GetParam();
  Played p = Play(scene, s, 5);
  ASSERT_TRUE(p.ended) << scene << " did not end within 900 s";
  EXPECT_TRUE(p.state.gameOver);
  SeatSetup seats = SeatActivation(s.people, s.needBot);
  for (const std::string& w : p.state.winners) {
    int seat = SeatOfName(w);
    ASSERT_GE(seat, 0) << w;
    EXPECT_TRUE(seats.active[size_t(seat)]) << w << " won without playing";
  }
  EXPECT_FALSE(p.state.draw && !p.state.winners.empty()) << "a draw with a winner";
  if (s.tournament) {
    for (int i = 0; i < kSeats; ++i) {
      EXPECT_GE(p.points[size_t(i)], 0) << i;
      EXPECT_LE(p.points[size_t(i)], 3) << i;
    }
  } else {
    EXPECT_EQ(p.sceneAtEnd, scene) << "a single match stays on its scene with its end buttons";
  }
}

std::vector<std::tuple<std::string, Setup>> Cases() {
  std::vector<std::tuple<std::string, Setup>> out;
  for (const std::string& scene : pgtest::GameScenes())
    for (const Setup& s : Setups()) out.emplace_back(scene, s);
  return out;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::string, Setup>>& info) {
  const std::string& scene = std::get<0>(info.param);
  const Setup& s = std::get<1>(info.param);
  return scene + "_" + std::to_string(s.people) + (s.needBot ? "_bots" : "") + (s.tournament ? "_cup" : "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, CatalogueWalk, ::testing::ValuesIn(Cases()), CaseName);

class SameSeed : public ::testing::TestWithParam<std::string> {};

TEST_P(SameSeed, PlaysTheSameMatchTwice) {
  Played a = Play(GetParam(), {1, 0, false}, 11);
  Played b = Play(GetParam(), {1, 0, false}, 11);
  EXPECT_EQ(a.gameTime, b.gameTime);
  EXPECT_EQ(a.state.winners, b.state.winners);
  EXPECT_EQ(a.state.draw, b.state.draw);
  EXPECT_EQ(a.names, b.names);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SameSeed, ::testing::ValuesIn(pgtest::GameScenes()));

}  // namespace
}  // namespace pg
