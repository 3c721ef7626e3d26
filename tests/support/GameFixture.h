#pragma once
// A headless engine on the project's own assets with an in-memory store, for scene and game tests
// and benchmarks: open a scene, write settings, step frames or seconds, read what happened.

#include "engine/engine.h"
#include "framework/GameServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pgtest {

class GameRun {
 public:
  // Registers every type (engine, framework, games) and starts a headless engine whose frames are
  // 1/fps seconds of game time.
  explicit GameRun(uint64_t seed = 1, const std::string& settings = ":memory:", float fps = 60);
  ~GameRun();

  eng::Engine& engine() { return *engine_; }
  eng::World& world() { return engine_->world(); }
  eng::SettingsStore& store() { return engine_->store(); }

  // Opens a scene now; fails the test (returns false) when it does not load.
  bool Open(const std::string& scene);
  // Adds a scene written in the test to the catalogue, so Open, restart and the menu find it.
  void AddScene(const std::string& name, const std::string& json);
  void Frames(int n);
  void Seconds(double s);
  // Steps until `done` or `maxSeconds` of game time; true when `done` held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);
  eng::GameObject* Find(const std::string& path) { return world().FindPath(path); }

 private:
  std::unique_ptr<eng::Engine> engine_;
  float fps_;
};

// Counts the game-over requests for a banner and an interstitial while it lives.
struct AdRequests {
  int count = 0;
  std::function<void()> saved = pg::GameServices::showBannerAndInterstitial;
  AdRequests() {
    pg::GameServices::showBannerAndInterstitial = [this] { ++count; };
  }
  ~AdRequests() { pg::GameServices::showBannerAndInterstitial = saved; }
};

// The source tree's assets folder.
std::string AssetDir();

// The game scenes of the catalogue, in its order: every scene but the start scene, the loading
// screen, the menu and the scoreboards.
std::vector<std::string> GameScenes();

}  // namespace pgtest
