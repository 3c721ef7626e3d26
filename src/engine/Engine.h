#pragma once
// The running program: backends (window or headless), the world and its frame loop, input, sound,
// drawing, the settings store. Window and headless runs share all of it; only the backends differ.

#include "AudioSource.h"
#include "PlayerPrefs.h"

#include "engine/anim/anim.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/sim/sim.h"
#include "engine/store/store.h"
#include "engine/ui/ui.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {

struct EngineOptions {
  bool headless = false;
  std::string assetDir;      // holds scenes/, prefabs/ and physics.json
  std::string settingsPath;  // "" = the per-user default, ":memory:" = keep nothing
  uint64_t seed = 0;
  bool fullscreen = false;
  int width = 1280, height = 720;  // window size, and the headless screenshot size
  float headlessFps = 60;          // frames per second of game time in a headless run
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Starts SDL and the backends, opens the store, registers the engine types and reads the scene
  // catalogue and layers. False with `error` on a start-up failure.
  bool Init(std::string& error);
  // One frame. False once the window was closed or Quit was asked for.
  bool Frame();
  void Quit() { quit_ = true; }

  // Loads a scene now (start-up); false with `error` when it does not exist or has errors.
  bool OpenScene(const std::string& name, std::string& error);

  // Timed input from a script file, and random play for human seats.
  void SetInputScript(InputScript script) { script_ = std::move(script); }
  void EnableAutopilot(uint32_t seed) { autopilot_.emplace(seed); }

  // Draws the current frame (offscreen when headless) and writes it as PNG.
  bool SaveScreenshot(const std::string& path, std::string& error);

  // A scene load that failed during the run: headless runs stop on it; window runs go back to the
  // menu and show the message.
  const std::string& loadError() const { return loadError_; }
  // The one-line notice of a settings file that was moved aside ("" when none).
  const std::string& storeNotice() const { return storeNotice_; }
  // Shows a message over the game for a few seconds (drawn in screenshots too).
  void ShowMessage(const std::string& text);
  // The message showing now, or "".
  std::string_view ShownMessage() const {
    return Time::realtimeSinceStartup < messageUntil_ ? std::string_view(message_) : std::string_view();
  }

  World& world() { return *world_; }
  PhysicsWorld& physics() { return *physics_; }
  AssetLoader& assets() { return *assets_; }
  SceneManager& scenes() { return *scenes_; }
  InputSystem& input() { return *input_; }
  AudioSystem& audio() { return *audio_; }
  SettingsStore& store() { return *store_; }
  UISystem& ui() { return ui_; }
  RenderTarget* target() { return target_.get(); }
  const EngineOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }
  // Called after each frame's phases (runners stop on conditions here).
  std::function<void()> afterFrame;

 private:
  void PollEvents();
  void Draw(RenderTarget& target);
  bool LoadLayers(std::string& error);

  EngineOptions options_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AssetLoader> assets_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderTarget> target_;
  UISystem ui_;
  DrawList drawList_;
  std::optional<InputScript> script_;
  std::optional<Autopilot> autopilot_;
  std::string storeNotice_;
  std::string loadError_;
  std::string message_;
  double messageUntil_ = 0;
  double perfSeconds_ = 0;
  long perfFrames_ = 0;
  uint64_t lastCounter_ = 0;
  bool sdlStarted_ = false;
  bool quit_ = false;
};

}  // namespace eng
