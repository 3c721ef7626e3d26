#include "Runner.h"

#include "Registration.h"

#include "engine/engine.h"
#include "framework/framework.h"
#include "frontend/frontend.h"
#include "games/games.h"
#include "tournament/tournament.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

#ifndef PG_ASSET_DIR
#define PG_ASSET_DIR ""
#endif
#ifndef PG_INSTALLED_ASSET_DIR
#define PG_INSTALLED_ASSET_DIR ""
#endif

namespace {
namespace fs = std::filesystem;
constexpr double kPausedGrace = 600;  // real seconds a headless run may spend paused

// One line on standard error; text from files and arguments may hold any bytes.
void Say(const std::string& message) { std::fprintf(stderr, "partygames: %s\n", Printable(message).c_str()); }

// The assets next to the program (installed or in the build tree), else the source tree's.
std::string FindAssets(const char* argv0) {
  std::vector<fs::path> tries;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  if (!exe.empty()) {
    tries.push_back(exe.parent_path() / "assets");
    tries.push_back(exe.parent_path().parent_path() / "assets");
    // Installed: <prefix>/games/partygames with its data in <prefix>/share/games/partygames.
    tries.push_back(exe.parent_path().parent_path() / "share" / "games" / "partygames");
  }
  tries.push_back(PG_INSTALLED_ASSET_DIR);
  tries.push_back(PG_ASSET_DIR);
  for (auto& t : tries)
    if (!t.empty() && fs::exists(t / "scenes" / "catalogue.json", ec)) return t.string();
  return {};
}

// A window shows at most this many frames a second: vsync alone would give a 144 Hz screen 144.
constexpr uint64_t kWindowFps = 60;

// Waits out the rest of a frame begun at `start`, sleeping while more than two milliseconds are
// left and spinning the last of it; returns when the next frame begins.
uint64_t PaceFrame(uint64_t start, uint64_t frameTicks) {
  const uint64_t until = start + frameTicks, ms = SDL_GetPerformanceFrequency() / 1000;
  for (uint64_t now = SDL_GetPerformanceCounter(); now < until; now = SDL_GetPerformanceCounter())
    if (until - now > 2 * ms) SDL_Delay(Uint32((until - now) / ms - 1));
  // A frame that ran long starts the next one now, with no catching up.
  uint64_t now = SDL_GetPerformanceCounter();
  return now - until < frameTicks ? until : now;
}

// Nine digits from the clock: different at every launch, short enough to type back after --seed.
uint64_t ClockSeed() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  return uint64_t(ns.count()) % 1000000000u;
}

int CheckData(eng::Engine& engine) {
  int problems = 0;
  auto& assets = engine.assets();
  for (const std::string& p : assets.PrefabFiles()) {
    std::vector<std::string> errors;
    auto d = assets.LoadPrefab(p, errors);
    if (d) {
      eng::World scratch;
      std::vector<std::string> built;
      eng::GameObject* o = assets.BuildObject(scratch, *d, nullptr, built);
      if (o) scratch.DestroyImmediate(o);
      engine.world().MakeCurrent();
      // References to scene objects ("@/...") and the kinds that stand in for abstract types are
      // checked in the scenes that place the template.
      for (auto& e : built)
        if (e.find("no object at @/") == std::string::npos && e.find(" is abstract: ") == std::string::npos)
          errors.push_back(e);
    }
    for (auto& e : errors) std::fprintf(stderr, "%s\n", Printable(e).c_str()), ++problems;
  }
  std::vector<std::string> files = assets.SceneFiles();
  for (const std::string& s : engine.scenes().catalogue())
    if (std::find(files.begin(), files.end(), s) == files.end())
      std::fprintf(stderr, "%s/scenes/catalogue.json: \"%s\" has no scene file\n", assets.assetDir().c_str(),
                   s.c_str()),
          ++problems;
  for (const std::string& s : files) {
    std::vector<std::string> errors;
    auto d = assets.LoadSceneDesc(s, errors);
    if (d) {
      eng::World scratch;
      if (auto roots = assets.BuildScene(scratch, *d, errors))
        for (auto* r : *roots) scratch.DestroyImmediate(r);
      engine.world().MakeCurrent();
    }
    // A template's field that names an object the scene lacks is the scene's fault: say which.
    const std::string own = assets.assetDir() + "/scenes/" + s + ".json";
    for (auto& e : errors)
      std::fprintf(stderr, "%s%s\n", e.starts_with(own) ? "" : ("scene " + s + ": ").c_str(), Printable(e).c_str()),
          ++problems;
    if (engine.scenes().IndexOf(s) < 0)
      std::fprintf(stderr, "%s/scenes/%s.json: not in the scene catalogue\n", assets.assetDir().c_str(), s.c_str()),
          ++problems;
  }
  std::printf("checked %zu scenes and %zu templates: %d problem%s\n", files.size(), assets.PrefabFiles().size(),
              problems, problems == 1 ? "" : "s");
  return problems == 0 ? 0 : 2;
}

void PrintSummary(eng::Engine& engine) {
  pg::RunState st = pg::RunReport::Collect();
  nlohmann::json j;
  j["scenes"] = engine.scenes().history();
  j["game_time"] = std::round(eng::Time::time * 1000.0) / 1000.0;
  j["game_over"] = st.gameOver;
  j["winners"] = st.winners;
  j["draw"] = st.draw;
  nlohmann::json settings = nlohmann::json::object();
  for (auto& [k, v] : engine.store().All()) {
    if (std::holds_alternative<int>(v))
      settings[k] = std::get<int>(v);
    else
      settings[k] = std::get<std::string>(v);
  }
  j["settings"] = settings;
  // Stored strings may hold any bytes; the line stays valid JSON.
  std::printf("%s\n", j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  std::fflush(stdout);
}
}  // namespace

int Run(const CommandLine& cmd, const char* argv0) {
  for (auto& t : cmd.logTopics) eng::Log::Enable(t);
  std::string assets = FindAssets(argv0);
  if (assets.empty()) {
    std::fprintf(stderr, "partygames: cannot find the assets folder (scenes/catalogue.json)\n");
    return 1;
  }
  if (!RegisterAllTypes()) {
    // Two modules claiming one name is a build mistake: nothing would draw or sound as meant.
    for (const std::string& e : eng::RegistrationErrors()) std::fprintf(stderr, "partygames: %s\n", e.c_str());
    return 1;
  }
  pg::DeviceLanguage::SetOverride(cmd.lang);  // --lang stands in for the device language

  eng::EngineOptions opt;
  opt.headless = cmd.headless || cmd.checkData;
  opt.assetDir = assets;
  opt.settingsPath = cmd.checkData ? ":memory:" : cmd.settings;
  // Without --seed every launch draws anew; the seed is printed, so any match can be replayed.
  opt.seed = cmd.seedGiven ? cmd.seed : ClockSeed();
  opt.fullscreen = cmd.fullscreen;
  if (cmd.width > 0) {
    opt.width = cmd.width;
    opt.height = cmd.height;
  }
  eng::Engine engine(opt);
  std::string error;
  if (!engine.Init(error)) {
    Say(error);
    return cmd.checkData ? 2 : 1;
  }
  if (cmd.checkData) return CheckData(engine);
  // The bridge, ads and options exist before any scene's own objects wake.
  InstallServices(engine);
  if (!engine.storeNotice().empty()) {
    Say(engine.storeNotice());
    if (!opt.headless) engine.ShowMessage(engine.storeNotice());
  }

  if (!cmd.inputScript.empty()) {
    auto script = eng::InputScript::Load(cmd.inputScript, &error);
    if (!script) {
      Say(error);
      return 2;
    }
    engine.SetInputScript(std::move(*script));
  }
  if (cmd.autopilot) engine.EnableAutopilot(uint32_t(opt.seed * 2654435761u + 17));
  // --scene and --tournament both choose the first scene.
  if (!cmd.tournament.empty() && !cmd.scene.empty()) {
    std::fprintf(stderr, "partygames: --tournament and --scene cannot be used together\n");
    return 2;
  }
  if (cmd.players) engine.store().SetInt(pg::keys::PlayerNumers, *cmd.players);
  if (cmd.players || cmd.bots) engine.store().SetInt(pg::keys::NeedBot, cmd.bots ? 1 : 0);
  if (cmd.mode) engine.store().SetInt(pg::keys::GameMode, *cmd.mode);
  // The loading screen writes the language at every launch; a run that skips it (--scene,
  // --tournament) still speaks the language asked for.
  if (!cmd.lang.empty())
    engine.store().SetString(pg::keys::Language, std::string(pg::LanguageForCode(cmd.lang).name));

  std::string first = cmd.scene.empty() ? engine.scenes().catalogue().front() : cmd.scene;
  if (!cmd.tournament.empty()) {  // the schedule is written as the menu's panels write it
    first = pg::TournamentLauncher::Start(cmd.tournament, error);
    if (first.empty()) {
      Say(error);
      return 2;
    }
  }
  if (!engine.OpenScene(first, error)) {
    Say(error);
    if (opt.headless) return 2;
    engine.ShowMessage(error);
    std::string again;
    if (!engine.OpenScene(engine.scenes().catalogue()[1], again)) {
      Say(again);
      return 2;
    }
  }

  Say("seed " + std::to_string(opt.seed));
  double limit = cmd.seconds ? *cmd.seconds : cmd.untilGameOver ? 900 : opt.headless ? 60 : 1e18;
  bool ok = true;
  const uint64_t frameTicks = SDL_GetPerformanceFrequency() / kWindowFps;
  uint64_t frameStart = SDL_GetPerformanceCounter();
  while (true) {
    if (!opt.headless) frameStart = PaceFrame(frameStart, frameTicks);
    if (!engine.Frame()) break;
    if (opt.headless && !engine.loadError().empty()) {
      Say(engine.loadError());
      ok = false;
      break;
    }
    if (eng::Time::time + 1e-9 >= limit) break;
    // A paused match holds game time: a headless run left paused still ends, a while later.
    if (opt.headless && eng::Time::realtimeSinceStartup >= limit + kPausedGrace) break;
    if (cmd.untilGameOver && pg::RunReport::Collect().endReached) break;
  }
  if (!cmd.screenshot.empty()) {
    std::string why;
    if (!engine.SaveScreenshot(cmd.screenshot, why)) Say("screenshot: " + why);
  }
  if (opt.headless) PrintSummary(engine);
  return ok ? 0 : 2;
}
