#pragma once
// Makes sure the persistent host objects (template "HostServices": the bridge, the ads pacing and
// the options) exist before any scene's own objects wake, also when a run opens a game scene
// directly instead of the start scene.

#include <string_view>

namespace eng {
class Engine;
}

namespace pg {

class HostServices {
 public:
  // The template that holds the persistent objects.
  static constexpr std::string_view kTemplate = "HostServices";

  // Hooks every later scene load of `engine` (call once, after Engine::Init).
  static void Install(eng::Engine& engine);
  // Creates the template's objects now unless a bridge is alive or the scene just loaded brings
  // one of its own. Needs a running engine.
  static void Ensure();
};

}  // namespace pg
