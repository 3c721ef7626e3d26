#pragma once
// The timed frame loop the scene benchmarks share: one engine frame per iteration, the match set up
// again (untimed) whenever it ends, and the counters every scene reports.

#include "GameFixture.h"

#include "framework/framework.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace pgbench {

// Frames of a running match; `restart` sets the match up again after a game over.
inline void TimeFrames(benchmark::State& state, pgtest::GameRun& run, const std::function<void()>& restart) {
  auto& physics = run.engine().physics();
  double solver0 = physics.solverSeconds();
  double wall = 0;
  long frames = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    run.engine().Frame();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
    if (pg::RunReport::Collect().gameOver) {
      state.PauseTiming();
      double s = physics.solverSeconds();
      restart();
      solver0 += physics.solverSeconds() - s;  // the set-up's own steps are not the frame's
      state.ResumeTiming();
    }
  }
  double solver = physics.solverSeconds() - solver0;
  state.counters["box2d_share"] = wall > 0 ? solver / wall : 0;
  // Frame cost against the raw solver time of the same frames (the engine's own work included).
  state.counters["frame_over_box2d"] = solver > 0 ? wall / solver : 0;
  state.counters["realtime_factor"] = wall > 0 ? (double(frames) / 60.0) / wall : 0;
}

// Whole matches from `open` until the end buttons show: game seconds per wall second.
inline void TimeWholeMatches(benchmark::State& state, const std::function<void(pgtest::GameRun&)>& open) {
  double game = 0, wall = 0;
  for (auto _ : state) {
    pgtest::GameRun run(uint64_t(state.iterations()) + 1);
    run.engine().EnableAutopilot(5);
    open(run);
    double t0 = eng::Time::time;
    auto w0 = std::chrono::steady_clock::now();
    run.RunUntil([] { return pg::RunReport::Collect().endReached; }, 900);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    game += eng::Time::time - t0;
  }
  state.counters["realtime_factor"] = wall > 0 ? game / wall : 0;
}

}  // namespace pgbench
