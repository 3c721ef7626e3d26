// Drawing a busy "Sumo" frame through the engine against a bare SDL_RenderGeometry loop of the
// same triangles on the same kind of renderer (the software renderer on a surface, which needs no
// display; a window's GPU renderer scales both alike).

#include "GameFixture.h"

#include "framework/framework.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

struct SumoFrame {
  pgtest::GameRun run{3};
  eng::DrawList list;
  SumoFrame() {
    run.store().SetInt(pg::keys::PlayerNumers, 1);
    run.Open("Sumo");
    run.Seconds(1.0);  // countdown showing, wrestlers in play
    run.engine().ui().Draw(run.world(), list, 1280, 720, 1.0f);
  }
};

void BM_EngineDrawsSumoFrame(benchmark::State& state) {
  SumoFrame f;
  auto target = eng::MakeOffscreenTarget(1280, 720);
  for (auto _ : state) {
    f.list.Clear();
    f.run.engine().ui().Draw(f.run.world(), f.list, 1280, 720, 1.0f);
    target->Present(f.list, {30, 40, 70, 255});
  }
  state.counters["triangles"] = double(f.list.TriangleCount());
}
BENCHMARK(BM_EngineDrawsSumoFrame)->Unit(benchmark::kMillisecond);

void BM_BareGeometryLoop(benchmark::State& state) {
  SumoFrame f;
  // The same supersampled surface the offscreen target draws on, with the same triangles.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2560, 1440, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_RenderSetScale(r, 2, 2);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  auto v = f.list.Vertices();
  auto i = f.list.Indices();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 30, 40, 70, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), i.data(), int(i.size()));
    SDL_RenderPresent(r);
  }
  state.counters["triangles"] = double(i.size() / 3);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareGeometryLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
