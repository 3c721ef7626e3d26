// Cost of one headless frame of "Sumo" with four bots, and the share of it inside Box2D's step.

#include "FrameTiming.h"
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arena/sumo/sumo.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void StartMatch(pgtest::GameRun& run) {
  run.store().SetInt(pg::keys::PlayerNumers, 1);
  run.Open("Sumo");
  run.Frames(1);
  for (auto* p : run.world().FindObjectsOfType<pg::SumoPlayer>()) p->IsAIPlayer = true;
}

void BM_SumoFrameFourBots(benchmark::State& state) {
  pgtest::GameRun run(3);
  StartMatch(run);
  pgbench::TimeFrames(state, run, [&] { StartMatch(run); });
}
BENCHMARK(BM_SumoFrameFourBots)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A whole match headless with three bots and an autopilot: game seconds per wall second.
void BM_SumoWholeMatch(benchmark::State& state) {
  pgbench::TimeWholeMatches(state, [](pgtest::GameRun& run) {
    run.store().SetInt(pg::keys::PlayerNumers, 1);
    run.Open("Sumo");
  });
}
BENCHMARK(BM_SumoWholeMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

// Hundreds of seeded one-person matches, the person idle (range 0: bots soon play alone) or on the
// autopilot (1): matches that hit the 900 s cap, each seat's share of the wins, the longest match.
void BM_SumoSeedScan(benchmark::State& state) {
  const bool autopilot = state.range(0) == 1;
  const int seeds = 300;
  for (auto _ : state) {
    int endless = 0, draws = 0;
    std::array<int, pg::kSeats> wins{};
    double longest = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      pgtest::GameRun run{uint64_t(seed)};
      if (autopilot) run.engine().EnableAutopilot(uint32_t(seed) * 7 + 1);
      run.store().SetInt(pg::keys::PlayerNumers, 1);
      run.Open("Sumo");
      double start = eng::Time::time;
      bool over = run.RunUntil([] { return pg::MatchController::Current()->IsGameOver; }, 900);
      longest = std::max(longest, eng::Time::time - start);
      if (!over) ++endless;
      auto* m = pg::MatchController::Current();
      if (m->DrawShown()) ++draws;
      for (const std::string& w : m->ShownWinners()) ++wins[size_t(pg::SeatOfName(w))];
    }
    state.counters["endless"] = endless;
    state.counters["draws"] = draws;
    state.counters["longest_s"] = longest;
    for (int s = 0; s < pg::kSeats; ++s)
      state.counters[std::string(pg::kSeatObjectNames[size_t(s)]) + "_wins_%"] = 100.0 * wins[size_t(s)] / seeds;
  }
}
BENCHMARK(BM_SumoSeedScan)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
