// Start-up pieces: synthesising the clip library and bringing a headless engine to its first frame.

#include "GameFixture.h"
#include "Registration.h"

#include "engine/audio/audio.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SynthesiseClips(benchmark::State& state) {
  RegisterAllTypes();
  for (auto _ : state) {
    eng::ClipLibrary lib;
    lib.AddRecipes();
    lib.SynthesiseAll();
    benchmark::DoNotOptimize(lib);
  }
}
BENCHMARK(BM_SynthesiseClips)->Unit(benchmark::kMillisecond);

void BM_EngineToFirstSumoFrame(benchmark::State& state) {
  for (auto _ : state) {
    pgtest::GameRun run(1);
    run.Open("Sumo");
    run.Frames(1);
  }
}
BENCHMARK(BM_EngineToFirstSumoFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
