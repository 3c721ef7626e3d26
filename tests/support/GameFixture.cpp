/*
 * Starts a headless engine on the test assets and steps it by hand. The constructor registers the
 * types before it builds the engine and installs the services only after Init succeeds; a failed
 * Init is printed, not thrown. Seconds and RunUntil turn game time into frames with the same rate
 * the engine was given.
 */
#include "GameFixture.h"

#include "Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace pgtest {

std::string AssetDir() { return PG_TEST_ASSET_DIR; }

std::vector<std::string> GameScenes() {
  std::vector<std::string> out;
  std::ifstream in(AssetDir() + "/scenes/catalogue.json");
  // With exceptions off, a missing or malformed file parses to a discarded value, which is_object
  // rejects, so the list comes back empty.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) return out;
  const std::vector<std::string> frontEnd{"Start", "Intro", "menu", "TournamentScene", "TournamentSceneVS"};
  for (const auto& s : j["scenes"])
    if (s.is_string() && std::find(frontEnd.begin(), frontEnd.end(), s.get<std::string>()) == frontEnd.end())
      out.push_back(s.get<std::string>());
  return out;
}

GameRun::GameRun(uint64_t seed, const std::string& settings, float fps) : fps_(fps) {
  RegisterAllTypes();
  eng::EngineOptions o;
  o.headless = true;
  o.assetDir = AssetDir();
  o.settingsPath = settings;
  o.seed = seed;
  o.headlessFps = fps;
  engine_ = std::make_unique<eng::Engine>(o);
  std::string error;
  if (!engine_->Init(error))
    std::fprintf(stderr, "engine did not start: %s\n", error.c_str());
  else
    InstallServices(*engine_);  // as the program does
}

GameRun::~GameRun() = default;

bool GameRun::Open(const std::string& scene) {
  std::string error;
  if (!engine_->OpenScene(scene, error)) {
    std::fprintf(stderr, "scene %s did not load: %s\n", scene.c_str(), error.c_str());
    return false;
  }
  return true;
}

void GameRun::AddScene(const std::string& name, const std::string& json) {
  engine_->assets().AddSceneText(name, json);
  std::vector<std::string> list = engine_->scenes().catalogue();
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  engine_->scenes().SetCatalogue(std::move(list));
}

void GameRun::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame();
}

// Adding 0.5 rounds to the nearest frame: 0.33 s at 60 fps is 19.8, so 20 frames.
void GameRun::Seconds(double s) { Frames(int(s * fps_ + 0.5)); }

bool GameRun::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  int frames = int(maxSeconds * fps_ + 0.5);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    engine_->Frame();
  }
  // The last frame may be the one that meets the condition, so it is tested once more.
  return done();
}

}  // namespace pgtest
