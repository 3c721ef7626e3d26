// Headless frames of one scene for an instruction counter (bench/tick_ratio.sh runs it under
// callgrind). Only the frames inside pgbench_MeasuredFrame are counted: the set-up, the warm-up and
// the restarts after a game over are not.
//
//   TickCount --list                      the game scenes of the catalogue (BM_SceneFrame's), one a line
//   TickCount --scene NAME [--frames N] [--warmup N] [--extra KIND:COUNT ...]
//
// A game scene is played as BM_SceneFrame plays it: one autopilot seat and three bots. --extra adds objects to the loaded
// scene, far from the play area: "dynamic" (circles piled on a floor, all touching), "static"
// (separate boxes without a body) or "draw" (an art piece and nothing else).

#include "GameFixture.h"
#include "ToolArgs.h"

#include "engine/engine.h"
#include "framework/framework.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Extra {
  std::string kind;
  int count = 0;
};

void AddExtras(eng::World& w, const Extra& e) {
  eng::GameObject* group = w.Create("BenchExtra_" + e.kind);
  group->transform.localPosition = {1000, 1000, 0};
  if (e.kind == "dynamic") {
    // A pile: columns of circles on one floor, so every body keeps touching its neighbours.
    int columns = 32;
    eng::GameObject* floor = w.Create("Floor", group);
    floor->transform.localPosition = {columns * 0.25f, -0.5f, 0};
    floor->AddComponent<eng::BoxCollider2D>()->size = {columns * 0.5f + 2, 1};
    for (int i = 0; i < e.count; ++i) {
      eng::GameObject* o = w.Create("Body", group);
      o->transform.localPosition = {0.25f + 0.5f * float(i % columns), 0.25f + 0.5f * float(i / columns), 0};
      o->AddComponent<eng::Rigidbody2D>();
      o->AddComponent<eng::CircleCollider2D>()->radius = 0.25f;
    }
  } else if (e.kind == "static") {
    for (int i = 0; i < e.count; ++i) {
      eng::GameObject* o = w.Create("Wall", group);
      o->transform.localPosition = {2.0f * float(i % 32), 2.0f * float(i / 32), 0};
      o->AddComponent<eng::BoxCollider2D>();
    }
  } else if (e.kind == "draw") {
    for (int i = 0; i < e.count; ++i) {
      eng::GameObject* o = w.Create("Piece", group);
      o->transform.localPosition = {2.0f * float(i % 32), 2.0f * float(i / 32), 0};
      o->AddComponent<eng::ArtRenderer>()->art.name = "IceBlock";
    }
  } else {
    std::fprintf(stderr, "unknown extra kind %s (dynamic, static, draw)\n", e.kind.c_str());
    std::exit(2);
  }
}

void Open(pgtest::GameRun& run, const std::string& scene, const std::vector<Extra>& extras) {
  run.store().SetInt(pg::keys::PlayerNumers, 1);
  run.store().SetInt(pg::keys::NeedBot, 1);
  if (!run.Open(scene)) std::exit(1);
  for (const Extra& e : extras) AddExtras(run.world(), e);
  // Steady frames: a clip's one-time synthesis at its first play is start-up cost, not tick cost.
  run.engine().audio().Clips().SynthesiseAll();
}

}  // namespace

// The counted frame; its name is what the script tells callgrind to collect.
extern "C" __attribute__((noinline)) void pgbench_MeasuredFrame(eng::Engine* engine) { engine->Frame(); }

int main(int argc, char** argv) {
  std::string scene;
  int frames = 300, warmup = 240;
  bool list = false;
  std::vector<Extra> extras;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&] { return pgbench::OptionValue(argc, argv, i); };
    if (a == "--list")
      list = true;
    else if (a == "--scene")
      scene = next();
    else if (a == "--frames")
      frames = std::atoi(next().c_str());
    else if (a == "--warmup")
      warmup = std::atoi(next().c_str());
    else if (a == "--extra") {
      std::string v = next();
      size_t colon = v.find(':');
      if (colon == std::string::npos) {
        std::fprintf(stderr, "--extra wants KIND:COUNT\n");
        return 2;
      }
      extras.push_back({v.substr(0, colon), std::atoi(v.c_str() + colon + 1)});
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (list) {
    // The scenes BM_SceneFrame measures, so a game added to the catalogue is counted here too.
    for (const std::string& s : pgtest::GameScenes()) std::printf("%s\n", s.c_str());
    return 0;
  }
  if (scene.empty()) {
    std::fprintf(stderr, "usage: TickCount --list | --scene NAME [--frames N] [--warmup N] [--extra KIND:COUNT]\n");
    return 2;
  }
  pgtest::GameRun run(3);
  run.engine().EnableAutopilot(5);
  Open(run, scene, extras);
  run.Frames(warmup);
  int counted = 0, restarts = 0;
  while (counted < frames) {
    pgbench_MeasuredFrame(&run.engine());
    ++counted;
    if (pg::RunReport::Collect().gameOver) {
      Open(run, scene, extras);
      run.Frames(warmup);
      ++restarts;
    }
  }
  std::printf("frames %d restarts %d objects %zu\n", counted, restarts, run.world().ObjectCount());
  return 0;
}
