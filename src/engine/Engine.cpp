/*
 * Builds the engine's services, runs them one frame at a time and tears them down in a fixed
 * order. Init must succeed before OpenScene or Frame, since both dereference what it creates. A
 * frame sets the time step, feeds input to the interface, runs the loop's phases and the tweens,
 * then draws, commits settings and advances sound. Headless runs have no window target and take a
 * fixed time step, but otherwise follow the same path.
 */
#include "Engine.h"

#include "Module.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace eng {

void SetAudioSystem(AudioSystem* a);

namespace {
Engine* g_engine = nullptr;
constexpr double kMessageSeconds = 5;
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) { g_engine = this; }

Engine::~Engine() {
  // Objects go first: their OnDestroy may still use sound and the store.
  if (world_) {
    world_->MakeCurrent();
    world_->Clear(false);
  }
  Tween::Clear();
  scenes_.reset();
  world_.reset();
  physics_.reset();
  // The shared pointer is cleared before its sound system is destroyed, so a later AudioSource
  // call finds null instead of a dangling pointer.
  SetAudioSystem(nullptr);
  audio_.reset();
  input_.reset();
  target_.reset();
  // Commits what OnDestroy may have written above. PlayerPrefs must let go of the store before it
  // is freed. The store is null when Init failed before opening it.
  if (store_) store_->Commit();
  PlayerPrefs::Use(nullptr);
  store_.reset();
  if (sdlStarted_) SDL_Quit();
  if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Current() { return g_engine; }

bool Engine::LoadLayers(std::string& error) {
  std::string file = options_.assetDir + "/physics.json";
  auto text = ReadTextFile(file);
  if (!text) return true;  // every layer touches every other
  try {
    auto j = nlohmann::json::parse(*text);
    std::vector<std::string> names = j.at("layers").get<std::vector<std::string>>();
    Layers::SetNames(names);
    Layers::ResetCollisions();
    for (auto& pair : j.value("ignore", nlohmann::json::array())) {
      int a = Layers::NameToLayer(pair.at(0).get<std::string>());
      int b = Layers::NameToLayer(pair.at(1).get<std::string>());
      // A negative index marks a name missing from "layers", and one such name fails the whole
      // start-up.
      if (a < 0 || b < 0) {
        error = file + ": \"ignore\" names an unknown layer in " + pair.dump();
        return false;
      }
      Layers::SetCollision(a, b, false);
    }
  } catch (const std::exception& e) {
    // Malformed JSON, a missing "layers" key and wrong element types all throw and end up here, so
    // they become a start-up error.
    error = file + ": expected {\"layers\": [...], \"ignore\": [[a, b], ...]}: " + e.what();
    return false;
  }
  return true;
}

bool Engine::Init(std::string& error) {
  RegisterEngineTypes();
  Random::InitState(options_.seed);
  Time::time = 0;
  Time::realtimeSinceStartup = 0;
  Time::frameCount = 0;
  Time::timeScale = 1;
  SeatShapes::SetEnabled(true);  // until the options read the player's choice

  if (!options_.headless) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start SDL: ") + SDL_GetError();
      return false;
    }
    // Set before the window is made, so the destructor still shuts SDL down when that step fails.
    sdlStarted_ = true;
    target_ = MakeWindowTarget(options_.width, options_.height, options_.fullscreen, &error);
    if (!target_) return false;
  }

  std::string path = options_.settingsPath.empty() ? DefaultSettingsPath() : options_.settingsPath;
  if (path.empty()) path = ":memory:";
  store_ = SettingsStore::Open(path, &storeNotice_);
  PlayerPrefs::Use(store_.get());

  audio_ = std::make_unique<AudioSystem>(options_.headless ? MakeNullAudioBackend() : MakeSdlAudioBackend());
  audio_->Clips().AddRecipes();
  SetAudioSystem(audio_.get());
  input_ = std::make_unique<InputSystem>();
  AutopilotHints::Reset();
  if (target_) {
    SDL_Point s = target_->Size();
    input_->SetWindowSize(s.x, s.y);
  }

  if (!LoadLayers(error)) return false;
  world_ = std::make_unique<World>();
  physics_ = std::make_unique<PhysicsWorld>();
  assets_ = std::make_unique<AssetLoader>(options_.assetDir);
  // An empty result accepts the name. "clip" and "art" are the kinds the ClipRef and ArtName
  // codecs pass; a value of another kind is accepted unchecked.
  assets_->SetChecker([this](std::string_view kind, std::string_view value) -> std::string {
    if (kind == "clip" && !audio_->Clips().Has(value)) return "unknown sound clip \"" + std::string(value) + "\"";
    if (kind == "art" && !ArtRegistry::Get().Find(value)) return "unknown art piece \"" + std::string(value) + "\"";
    return {};
  });
  scenes_ = std::make_unique<SceneManager>(*world_, *assets_);
  scenes_->onUnloading = [] { Tween::Clear(); };
  // Build errors are only logged here, so the caller gets whatever BuildObject returned, which may
  // be null.
  world_->SetInstancer([this](World& w, const Prefab& p, GameObject* parent) -> GameObject* {
    std::vector<std::string> errors;
    GameObject* o = assets_->BuildObject(w, *p.desc, parent, errors);
    for (auto& e : errors) Log::Warn("instantiate", e);
    if (o) o->desc = p.desc;
    return o;
  });
  loop_ = std::make_unique<FrameLoop>(*world_, *physics_, *scenes_);
  if (!scenes_->LoadCatalogue(error)) return false;
  // Read last, so the first windowed frame's time step leaves out the time spent in Init.
  lastCounter_ = SDL_GetPerformanceCounter();
  return true;
}

bool Engine::OpenScene(const std::string& name, std::string& error) {
  if (scenes_->IndexOf(name) < 0) {
    error = "unknown scene \"" + name + "\"";
    return false;
  }
  return scenes_->LoadNow(name, error);
}

void Engine::ShowMessage(const std::string& text) {
  // A new message replaces the one showing and restarts the five seconds.
  message_ = text;
  messageUntil_ = Time::realtimeSinceStartup + kMessageSeconds;
}

void Engine::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    // Key repeats are ignored, so holding F11 toggles full screen once. The event still goes on to
    // the input system below.
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
      if (SDL_Window* w = target_ ? WindowOf(*target_) : nullptr) {
        bool full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
    input_->HandleEvent(e);
  }
  if (target_) {
    SDL_Point s = target_->Size();
    input_->SetWindowSize(s.x, s.y);
  }
}

bool Engine::Frame() {
  // Made current every frame because static lookups such as Camera::main() go through
  // World::Current().
  world_->MakeCurrent();
  physics_->MakeCurrent();
  // Rates below 1 count as 1, which caps the headless step at one second and avoids dividing by
  // zero. The default 60 gives about 0.0167.
  float dt = 1.0f / std::max(1.0f, options_.headlessFps);
  if (!options_.headless) {
    uint64_t now = SDL_GetPerformanceCounter();
    dt = float(double(now - lastCounter_) / double(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
  }
  loop_->BeginFrame(dt);

  // 1. Input and the interface.
  input_->BeginFrame();
  // Headless runs read no devices, unless a test started SDL's gamepads (virtual pads).
  if (!options_.headless || SDL_WasInit(SDL_INIT_GAMECONTROLLER)) PollEvents();
  std::vector<std::string> clicks;
  // Scripted and autopilot input goes in after the device events and before EndFrame, so it
  // belongs to the same frame as real input.
  if (script_) clicks = script_->Advance(Time::realtimeSinceStartup, *input_);
  if (autopilot_) autopilot_->Step(Time::unscaledDeltaTime, *input_);
  input_->EndFrame();
  SDL_Point size = target_ ? target_->Size() : SDL_Point{options_.width, options_.height};
  Screen::width = size.x;
  Screen::height = size.y;
  ui_.Update(*world_, *input_, size.x, size.y);
  // Clicks wait until the interface has been updated for this frame's size and input. One that
  // fails is logged and the run goes on.
  for (auto& path : clicks) {
    std::string why;
    if (!ui_.ClickPath(*world_, path, &why)) Log::Warn("input script", "click " + path + ": " + why);
  }

  // 2 to 6.
  if (!loop_->RunPhases()) {
    loadError_ = loop_->loadError();
    Log::Warn("scenes", loadError_);
    if (!options_.headless) {
      ShowMessage(loadError_);
      std::string again;
      // Recovery loads the catalogue's second entry, and the size check keeps index 1 in range. It
      // is skipped when "menu" is already active, and a failure of this second load is not
      // reported.
      if (scenes_->activeName() != "menu" && scenes_->catalogue().size() > 1)
        scenes_->LoadNow(scenes_->catalogue()[1], again);
    }
  }
  Tween::UpdateAll();
  if (afterFrame) afterFrame();

  // 7. Drawing.
  if (target_) Draw(*target_);
  store_->Commit();
  audio_->Advance(Time::unscaledDeltaTime);
  // Clips not played yet are made one a frame after start-up (headless runs make them on first play).
  if (target_) audio_->Clips().SynthesiseNext();
  if (Log::Enabled("perf")) {
    perfFrames_ += 1;
    perfSeconds_ += Time::unscaledDeltaTime;
    if (perfSeconds_ >= 2) {
      size_t drawn = target_ ? target_->TakeRasterisedTriangles() : 0;
      // Adding 0.5 before the cast rounds to the nearest whole number: 119 frames in 2 seconds is
      // 59.5 and prints as 60. The first triangle count is that of the current draw list, while
      // the second is averaged over the frames counted.
      Log::Topic("perf", std::to_string(int(perfFrames_ / perfSeconds_ + 0.5)) + " frames per second, " +
                             std::to_string(drawList_.TriangleCount()) + " triangles, " +
                             std::to_string(size_t(double(drawn) / double(std::max(perfFrames_, 1L)) + 0.5)) +
                             " drawn a frame");
      perfFrames_ = 0;
      perfSeconds_ = 0;
    }
  }
  return !quit_;
}

void Engine::Draw(RenderTarget& target) {
  SDL_Point s = target.Size();
  drawList_.Clear();
  ui_.Draw(*world_, drawList_, s.x, s.y, float(Time::time));
  if (!message_.empty() && Time::realtimeSinceStartup < messageUntil_) {
    const float k = CanvasScale(s.x, s.y);
    // Puts the origin at the centre with y pointing up, hence the negative scale. With k = 1 on a
    // 1920 by 1080 target, (0, 440) lands at pixel (960, 100), near the top.
    Painter p(drawList_, Affine2{k, 0, 0, -k, s.x * 0.5f, s.y * 0.5f});
    p.RoundedRect({0, 440}, {1500, 110}, 30, Color{20, 20, 40, 220});
    TextStyle st;
    st.sizePx = 34;
    st.color = {255, 255, 255, 255};
    p.Text(message_, {0, 440}, 34, st, 1440);
  }
  target.Present(drawList_, ui_.ClearColor());
}

bool Engine::SaveScreenshot(const std::string& path, std::string& error) {
  RenderTarget* t = target_.get();
  // Owns the temporary target of a windowless run and must stay in scope as long as t points to
  // it.
  std::unique_ptr<RenderTarget> offscreen;
  if (!t) {
    offscreen = MakeOffscreenTarget(options_.width, options_.height);
    if (!offscreen) {
      error = "cannot make an offscreen picture";
      return false;
    }
    t = offscreen.get();
  }
  Draw(*t);
  return t->SavePng(path, &error);
}

}  // namespace eng
