#pragma once
// The scene catalogue (ordered scene list) and scene loading by name, by position or in the
// background. A load requested during a frame happens at the end of that frame.

#include "AssetLoader.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

class SceneManager {
 public:
  SceneManager(World& world, AssetLoader& loader);
  static SceneManager* Current();

  // Reads assets/scenes/catalogue.json; false with a message when missing or malformed.
  bool LoadCatalogue(std::string& error);
  void SetCatalogue(std::vector<std::string> scenes) { catalogue_ = std::move(scenes); }
  const std::vector<std::string>& catalogue() const { return catalogue_; }
  // Position in the catalogue, or -1.
  int IndexOf(std::string_view name) const;

  // Requests a load at the end of the frame; unknown names are refused (false, with a warning).
  bool LoadScene(const std::string& name);
  bool LoadScene(int position);
  // Background load: the scene is read and checked now, and replaces the running one at the end
  // of the frame; `progress` reads 1 once it is ready.
  bool LoadSceneAsync(const std::string& name);
  float progress() const { return pending_ ? 1.0f : 0.0f; }
  bool HasPendingLoad() const { return pending_.has_value(); }

  // Replaces the running scene now (the engine calls this at the end of a frame, and at start-up).
  // On failure the running scene stays as it was and `error` tells why.
  bool LoadNow(const std::string& name, std::string& error);
  // Applies a requested load; returns false with `error` when it failed.
  bool ApplyPending(std::string& error);

  const std::string& activeName() const { return active_; }
  // Position of the running scene in the catalogue (-1 for a scene outside it).
  int activeIndex() const { return IndexOf(active_); }
  // Names of every scene loaded so far, in order.
  const std::vector<std::string>& history() const { return history_; }
  // Called after each scene load, before its objects get their first Start.
  std::function<void(const std::string&)> onLoaded;
  // Called right before the running scene's objects are removed.
  std::function<void()> onUnloading;

 private:
  World& world_;
  AssetLoader& loader_;
  std::vector<std::string> catalogue_;
  std::optional<std::string> pending_;
  std::string active_;
  std::vector<std::string> history_;
  std::set<std::string> checked_;
};

}  // namespace eng
