#include "GameFixture.h"

#include <cstdio>

#include "framework/framework.h"
#include "games/games.h"
#include "frontend/OptionsTypes.h"  // host-services
#include "frontend/frontend.h"     // host-services
#include "host/host.h"             // host-services
#ifdef PG_HAS_TOURNAMENT
#include "tournament/tournament.h"  // tournament
#endif

namespace pgtest {

std::string AssetDir() { return PG_TEST_ASSET_DIR; }

GameRun::GameRun(uint64_t seed, const std::string& settings) {
  eng::RegisterEngineTypes();
  pg::RegisterFrameworkTypes();
  pg::RegisterGameTypes();
  pg::RegisterHostTypes();      // host-services
  pg::RegisterFrontendTypes();  // host-services
  pg::RegisterOptionsTypes();   // host-services
#ifdef PG_HAS_TOURNAMENT
  pg::RegisterTournamentTypes();  // tournament
#endif
  eng::EngineOptions o;
  o.headless = true;
  o.assetDir = AssetDir();
  o.settingsPath = settings;
  o.seed = seed;
  engine_ = std::make_unique<eng::Engine>(o);
  std::string error;
  if (!engine_->Init(error)) std::fprintf(stderr, "engine did not start: %s\n", error.c_str());
  else pg::HostServices::Install(*engine_);  // host-services: as the program does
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

void GameRun::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame();
}

void GameRun::Seconds(double s) { Frames(int(s * 60 + 0.5)); }

bool GameRun::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  int frames = int(maxSeconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    engine_->Frame();
  }
  return done();
}

}  // namespace pgtest
