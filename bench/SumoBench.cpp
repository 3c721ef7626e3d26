// Cost of one headless frame of "Sumo" with four bots, and the share of it inside Box2D's step.

#include "FrameTiming.h"
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arena/sumo/sumo.h"

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
