// BM_SceneFrame/<scene>: one headless frame of every game scene of the catalogue, one person on the
// autopilot and three bots, the match started again whenever it ends; and the share of the frame
// spent in Box2D's step. A new scene in the catalogue is measured without a line here.

#include "FrameTiming.h"
#include "GameFixture.h"

#include "framework/framework.h"

#include <benchmark/benchmark.h>

namespace {

void StartMatch(pgtest::GameRun& run, const std::string& scene) {
  run.store().SetInt(pg::keys::PlayerNumers, 1);
  run.store().SetInt(pg::keys::NeedBot, 1);
  run.Open(scene);
  run.Seconds(1.5);  // past the release, so every frame measured is play
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
  pgtest::GameRun run(3);
  run.engine().EnableAutopilot(5);
  StartMatch(run, scene);
  pgbench::TimeFrames(state, run, [&] { StartMatch(run, scene); });
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& scene : pgtest::GameScenes())
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + scene).c_str(), BM_SceneFrame, scene)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1.0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
