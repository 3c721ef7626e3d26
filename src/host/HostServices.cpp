#include "HostServices.h"

#include "SDKManager.h"

namespace pg {

void HostServices::Install(eng::Engine& engine) {
  auto& scenes = engine.scenes();
  // Runs after a scene is built and before its objects wake, so the options apply the volume
  // before any scene sound starts.
  scenes.onLoaded = [previous = scenes.onLoaded](const std::string& name) {
    if (previous) previous(name);
    Ensure();
  };
}

void HostServices::Ensure() {
  if (SDKManager::Instance()) return;
  eng::Engine* engine = eng::Engine::Current();
  eng::World* world = eng::World::Current();
  if (!engine || !world) return;
  // The start scene places its own copy; it wakes with the scene.
  for (eng::GameObject* o : world->Objects())
    if (o && o->activeInHierarchy() && o->GetComponent<SDKManager>()) return;
  std::vector<std::string> errors;
  auto desc = engine->assets().LoadPrefab(std::string(kTemplate), errors);
  eng::GameObject* made = desc ? world->Instantiate(eng::Prefab{desc}, {}, eng::Quat::Identity()) : nullptr;
  for (auto& e : errors) eng::Log::Warn("host services", e);
  if (!made) eng::Log::Warn("host services", "cannot create the \"HostServices\" objects; ads and options are off");
}

}  // namespace pg
