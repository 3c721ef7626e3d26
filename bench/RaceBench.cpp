// Cost of one headless frame of each race map with four bots, and the share of it inside Box2D's
// step; and whole races with three bots and an autopilot car, in game seconds per wall second.

#include "FrameTiming.h"
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/track/race/race.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The maps hold three bot cars; the fourth is a copy of Blue's bot put on Red's grid slot.
void StartRace(pgtest::GameRun& run, const std::string& map) {
  run.store().SetInt(pg::keys::PlayerNumers, 1);
  run.store().SetInt(pg::keys::GameMode, 0);
  run.Open(map);
  run.Frames(1);
  eng::World& w = run.world();
  eng::GameObject* red = w.FindPath("/Cars/PlayerRed");
  eng::GameObject* blue = w.FindPath("/Bots/PlayerBlue");
  eng::Vec3 at = red->transform.position();
  float facing = red->transform.angleZ() + 90;  // a person's car faces +y, a bot's +x
  red->SetActive(false);
  eng::GameObject* bot =
      w.Instantiate(eng::Prefab{blue->desc}, at, eng::Quat::AboutZ(facing), &blue->transform.parent()->gameObject());
  bot->name = "PlayerRed";
  bot->SetActive(true);
  bot->GetComponent<eng::ArtRenderer>()->tint = eng::SeatColors::Red();
  bot->GetComponent<pg::AIcarScript>()->LastRotation = eng::Quat::AboutZ(facing);
  auto* c = pg::MatchController::Current<pg::RaceGameController>();
  c->ActivePlayers.erase(c->ActivePlayers.begin());
  c->ActivePlayers.insert(c->ActivePlayers.begin(), bot);
}

void BM_RaceFrameFourBots(benchmark::State& state) {
  const std::string map = "RaceMap" + std::to_string(state.range(0));
  pgtest::GameRun run(3);
  StartRace(run, map);
  pgbench::TimeFrames(state, run, [&] { StartRace(run, map); });
  state.SetLabel(map);
}
BENCHMARK(BM_RaceFrameFourBots)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RaceWholeRace(benchmark::State& state) {
  const std::string map = "RaceMap" + std::to_string(state.range(0));
  pgbench::TimeWholeMatches(state, [&](pgtest::GameRun& run) {
    run.store().SetInt(pg::keys::PlayerNumers, 1);
    run.Open(map);
  });
  state.SetLabel(map);
}
BENCHMARK(BM_RaceWholeRace)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
