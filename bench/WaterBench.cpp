// One frame of a water body of 100 and of 1,000 columns: the spring step with its spreading passes
// and the mesh and surface-line rewrite, and how many allocations a frame makes once it runs.

#include "GameFixture.h"

#include "games/combat/water/water.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The counting allocator pairs malloc with free; GCC cannot see that the two replacements match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace eng;

constexpr const char* kLab = R"({"scene": "WaterBench", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}]})";

void BM_WaterFrame(benchmark::State& state) {
  const int columns = int(state.range(0));
  pgtest::GameRun run(3);
  run.AddScene("WaterBench", kLab);
  run.Open("WaterBench");
  GameObject* o = run.world().CreateUnbuilt("Water", nullptr);
  auto* w = o->AddComponent<pg::Water2D>();
  w->width = 20;
  w->height = 4;
  w->waterSubdivisions = columns - 1;
  w->surfaceLineWidth = 0.05f;
  w->idleFactor = 0.02f;
  w->idleWavesSpeed = 30;
  run.world().FinishBuild(o);
  run.Frames(1);
  long frames = 0, allocations = 0;
  int tick = 0;
  for (auto _ : state) {
    // A fresh disturbance now and then keeps the whole surface busy.
    if (++tick % 30 == 0) w->ObjectEnteredWater({float(tick % 17) - 8, 2, 0}, -0.3f, 0.6f, false);
    long before = g_allocations.load(std::memory_order_relaxed);
    Time::deltaTime = 1.0f / 60;
    w->Update();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(std::max(1L, frames));
  state.SetItemsProcessed(state.iterations() * columns);
}
BENCHMARK(BM_WaterFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
