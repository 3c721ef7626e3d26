// Cost of one headless frame of "Sumo" with four bots, and the share of it inside Box2D's step.

#include <benchmark/benchmark.h>

#include <chrono>

#include "GameFixture.h"
#include "framework/framework.h"
#include "games/arena/sumo/sumo.h"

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
  double solver0 = run.engine().physics().solverSeconds();
  double wall = 0;
  long frames = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    run.engine().Frame();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
    if (pg::RunReport::Collect().gameOver) {
      state.PauseTiming();
      double s = run.engine().physics().solverSeconds();
      StartMatch(run);
      solver0 += run.engine().physics().solverSeconds() - s;
      state.ResumeTiming();
    }
  }
  double solver = run.engine().physics().solverSeconds() - solver0;
  state.counters["box2d_share"] = wall > 0 ? solver / wall : 0;
  // Frame cost against the raw solver time of the same frames (the engine's own overhead included).
  state.counters["frame_over_box2d"] = solver > 0 ? wall / solver : 0;
  state.counters["realtime_factor"] = wall > 0 ? (double(frames) / 60.0) / wall : 0;
}
BENCHMARK(BM_SumoFrameFourBots)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A whole match headless with three bots and an autopilot: game seconds per wall second.
void BM_SumoWholeMatch(benchmark::State& state) {
  double game = 0, wall = 0;
  for (auto _ : state) {
    pgtest::GameRun run(uint64_t(state.iterations()) + 1);
    run.engine().EnableAutopilot(5);
    run.store().SetInt(pg::keys::PlayerNumers, 1);
    run.Open("Sumo");
    double t0 = eng::Time::time;
    auto w0 = std::chrono::steady_clock::now();
    run.RunUntil([] { return pg::RunReport::Collect().endReached; }, 900);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    game += eng::Time::time - t0;
  }
  state.counters["realtime_factor"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(BM_SumoWholeMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
