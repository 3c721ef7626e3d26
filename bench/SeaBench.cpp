// The sea battle: one headless frame with four bot cannons (and the share of it inside Box2D's
// step), and whole bot matches with the bots' hit rates and win shares.

#include "FrameTiming.h"
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/combat/seabattle/seabattle.h"

#include <benchmark/benchmark.h>

namespace {

// One person's seat with bots in the others, and the person's cannon handed to a bot too.
void OpenWithFourBots(pgtest::GameRun& run) {
  run.store().SetInt(pg::keys::PlayerNumers, 1);
  run.Open("SeaBattle");
  run.Frames(1);
  for (auto* p : run.world().FindObjectsOfType<pg::SeaBattlePlayer>())
    if (p->gameObject().activeInHierarchy()) p->SetAIPlayer(true);
}

void BM_SeaBattleFrameFourBots(benchmark::State& state) {
  pgtest::GameRun run(3);
  OpenWithFourBots(run);
  pgbench::TimeFrames(state, run, [&] { OpenWithFourBots(run); });
}
BENCHMARK(BM_SeaBattleFrameFourBots)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

struct Tally {
  std::array<double, pg::kSeats> shots{}, hits{}, own{}, wins{};
  double matches = 0;
  void Add(pgtest::GameRun& run) {
    auto* c = pg::MatchController::Current<pg::SeaBattleController>();
    if (!c) return;
    for (auto* p : run.world().FindObjectsOfType<pg::SeaBattlePlayer>()) {
      int seat = pg::SeatOfName(p->gameObject().name);
      if (seat >= 0 && p->gameObject().activeInHierarchy()) shots[size_t(seat)] += p->Shots;
    }
    for (int s = 0; s < pg::kSeats; ++s) {
      hits[size_t(s)] += c->Hits[size_t(s)];
      own[size_t(s)] += c->OwnHits[size_t(s)];
      wins[size_t(s)] += c->IsWin[size_t(s)];
    }
    ++matches;
  }
  void Report(benchmark::State& state) const {
    const char* names[pg::kSeats] = {"red", "blue", "green", "yellow"};
    for (int s = 0; s < pg::kSeats; ++s) {
      std::string n = names[s];
      state.counters[n + "_shots"] = matches > 0 ? shots[size_t(s)] / matches : 0;
      state.counters[n + "_hit_rate"] = shots[size_t(s)] > 0 ? hits[size_t(s)] / shots[size_t(s)] : 0;
      state.counters[n + "_own_sunk"] = matches > 0 ? own[size_t(s)] / matches : 0;
      state.counters[n + "_wins"] = matches > 0 ? wins[size_t(s)] / matches : 0;
    }
  }
};

// Whole matches of four bots, one seed each: per seat the share of shots that sank a ship of
// another colour, ships of its own colour sunk, and the share of matches won (shared tops count).
void BM_SeaBotMatches(benchmark::State& state) {
  Tally tally;
  for (auto _ : state) {
    pgtest::GameRun run(uint64_t(tally.matches) + 1);
    OpenWithFourBots(run);
    run.RunUntil([] { return pg::RunReport::Collect().endReached; }, 900);
    tally.Add(run);
  }
  tally.Report(state);
}
BENCHMARK(BM_SeaBotMatches)->Unit(benchmark::kMillisecond)->Iterations(60);

// The same with Red played by the autopilot (a casual person) against three bots.
void BM_SeaAutopilotAgainstBots(benchmark::State& state) {
  Tally tally;
  for (auto _ : state) {
    pgtest::GameRun run(uint64_t(tally.matches) + 1);
    run.engine().EnableAutopilot(uint32_t(tally.matches) * 7 + 1);
    run.store().SetInt(pg::keys::PlayerNumers, 1);
    run.Open("SeaBattle");
    run.RunUntil([] { return pg::RunReport::Collect().endReached; }, 900);
    tally.Add(run);
  }
  tally.Report(state);
}
BENCHMARK(BM_SeaAutopilotAgainstBots)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
