/*
 * Keeps the ordered list of scene names and moves the world from one scene to another. LoadScene
 * only records a request, and only for names in the catalogue, so LoadCatalogue has to succeed
 * first. ApplyPending later takes that request and hands it to LoadNow, which parses the scene,
 * tries it in a scratch world, then clears the real world and builds it there.
 */
#include "SceneManager.h"

#include "JsonText.h"

#include <algorithm>

namespace eng {
namespace {
// Set by the constructor, so Current() gives the manager built last, or null before there is one.
SceneManager* g_scenes = nullptr;
}

SceneManager::SceneManager(World& world, AssetLoader& loader) : world_(world), loader_(loader) { g_scenes = this; }
SceneManager* SceneManager::Current() { return g_scenes; }

bool SceneManager::LoadCatalogue(std::string& error) {
  std::string file = loader_.assetDir() + "/scenes/catalogue.json";
  std::string text, why;
  if (!JsonText::ReadFile(file, size_t(1) << 20, text, why)) {
    error = file + ": cannot read the scene catalogue: " + why;
    return false;
  }
  std::optional<nlohmann::json> parsed = JsonText::Parse(text, why);
  if (!parsed) {
    error = file + ": not valid JSON: " + why;
    return false;
  }
  try {
    const nlohmann::json& j = *parsed;
    // Filled aside and moved in only after the checks, so a bad file leaves the previous catalogue
    // as it was.
    std::vector<std::string> list;
    for (auto& e : j.at("scenes")) list.push_back(e.get<std::string>());
    if (list.size() < 2 || list[1] != "menu") {
      error = file + ": position 1 of the scene list must be \"menu\"";
      return false;
    }
    catalogue_ = std::move(list);
  } catch (const std::exception& e) {
    error = file + ": a catalogue is {\"scenes\": [names...]}: " + e.what();
    return false;
  }
  return true;
}

int SceneManager::IndexOf(std::string_view name) const {
  auto it = std::find(catalogue_.begin(), catalogue_.end(), name);
  return it == catalogue_.end() ? -1 : int(it - catalogue_.begin());
}

// True means the name is known, not that it will load: a second request in the same frame is
// dropped and still returns true.
bool SceneManager::LoadScene(const std::string& name) {
  if (IndexOf(name) < 0) {
    Log::Warn("scenes", "no scene named \"" + name + "\" in the catalogue");
    return false;
  }
  if (!pending_) pending_ = name;  // the first request of a frame wins
  return true;
}

bool SceneManager::LoadScene(int position) {
  if (position < 0 || size_t(position) >= catalogue_.size()) {
    Log::Warn("scenes", "no scene at position " + std::to_string(position));
    return false;
  }
  return LoadScene(catalogue_[size_t(position)]);
}

// Takes the same queue as LoadScene; nothing runs in the background.
bool SceneManager::LoadSceneAsync(const std::string& name) { return LoadScene(name); }

bool SceneManager::ApplyPending(std::string& error) {
  if (!pending_) return true;
  std::string name = *pending_;
  // Cleared before loading, so a failed scene is not retried and a request made by a callback
  // during the load is kept for the next call.
  pending_.reset();
  return LoadNow(name, error);
}

bool SceneManager::LoadNow(const std::string& name, std::string& error) {
  std::vector<std::string> errors;
  auto desc = loader_.LoadSceneDesc(name, errors);
  if (!desc) {
    // The caller gets the first error; the rest go to the log.
    error = errors.empty() ? "cannot load scene \"" + name + "\"" : errors.front();
    for (size_t i = 1; i < errors.size(); ++i) Log::Warn("scene " + name, errors[i]);
    return false;
  }
  // Checked in a scratch world first, so a scene with errors never replaces the running one.
  if (!checked_.count(name)) {
    World scratch;
    auto trial = loader_.BuildScene(scratch, *desc, errors);
    // Comes before the check of `trial`, so the real world is current again on both paths.
    world_.MakeCurrent();
    if (!trial) {
      error = errors.empty() ? "cannot build scene \"" + name + "\"" : errors.front();
      for (size_t i = 1; i < errors.size(); ++i) Log::Warn("scene " + name, errors[i]);
      return false;
    }
    for (GameObject* r : *trial) scratch.DestroyImmediate(r);
    checked_.insert(name);
  }
  // Runs while the old scene's objects still exist.
  if (onUnloading) onUnloading();
  world_.Clear(true);
  auto roots = loader_.BuildScene(world_, *desc, errors);
  if (!roots) {
    error = errors.empty() ? "cannot build scene \"" + name + "\"" : errors.front();
    for (size_t i = 1; i < errors.size(); ++i) Log::Warn("scene " + name, errors[i]);
    return false;
  }
  // Recorded before onLoaded and FinishBuild, so code run by them already sees the new scene as
  // active.
  active_ = name;
  history_.push_back(name);
  Log::Topic("scene", "loaded " + name);
  if (onLoaded) onLoaded(name);
  // Starts only once the whole tree is built and onLoaded has returned.
  for (GameObject* r : *roots) world_.FinishBuild(r);
  return true;
}

}  // namespace eng
