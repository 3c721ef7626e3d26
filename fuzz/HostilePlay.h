#pragma once
// A scene or template file from outside, loaded and played headless for a few frames, the way the
// scene fuzzer and the regression tests under tests/ feed them. Text with an "objects" key is a
// scene; anything else is a template, placed by a one-object scene.

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pgfuzz {

// Returns the load's messages: empty when the file loaded and played.
inline std::vector<std::string> LoadAndPlay(eng::Engine& engine, const std::string& text, int frames = 12) {
  eng::AssetLoader& loader = engine.assets();
  loader.ForgetTemplates();
  std::vector<std::string> errors;
  std::string scene = text;
  if (text.find("\"objects\"") == std::string::npos) {
    if (!loader.ParsePrefab("HostileInput", "prefabs/HostileInput.json", text, errors)) return errors;
    scene = R"({"objects": [{"template": "HostileInput"}]})";
  }
  auto desc = loader.ParseScene("HostileInput", "scenes/HostileInput.json", scene, errors);
  engine.world().Clear(true);
  if (desc) {
    if (auto roots = loader.BuildScene(engine.world(), *desc, errors)) {
      for (eng::GameObject* r : *roots) engine.world().FinishBuild(r);
      // Enough frames for starts, a few physics steps and the first timers.
      for (int frame = 0; frame < frames; ++frame) engine.Frame();
    }
  }
  engine.world().Clear(true);
  loader.ForgetTemplates();
  return errors;
}

}  // namespace pgfuzz
