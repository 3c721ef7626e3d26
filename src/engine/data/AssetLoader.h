#pragma once
// Reads scene and template files under the asset folder into checked descriptions, and builds
// object trees from them. Every problem is reported with the file, the object path and the field.

#include "ObjectDesc.h"

#include "engine/core/core.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct SceneDesc {
  std::string name;
  std::string file;
  std::vector<std::shared_ptr<ObjectDesc>> roots;
};

class AssetLoader {
 public:
  // `assetDir` holds scenes/ and prefabs/.
  explicit AssetLoader(std::string assetDir);
  const std::string& assetDir() const { return dir_; }

  // Extra value checks for codecs (clip names, art names): kind, value -> "" or a message.
  void SetChecker(std::function<std::string(std::string_view, std::string_view)> check) { check_ = std::move(check); }

  // Parses a scene file (assets/scenes/NAME.json); null with messages on failure.
  // A scene given as text instead of a file (tests build their own scenes this way); it takes the
  // place of a file of that name.
  void AddSceneText(std::string name, std::string text) { sceneTexts_[std::move(name)] = std::move(text); }
  std::shared_ptr<const SceneDesc> LoadSceneDesc(const std::string& name, std::vector<std::string>& errors);
  // A template by name (assets/prefabs/NAME.json), parsed once and cached.
  std::shared_ptr<const ObjectDesc> LoadPrefab(const std::string& name, std::vector<std::string>& errors);
  // Parses a template from text and keeps it under `name`, as if read from its file (tests).
  std::shared_ptr<const ObjectDesc> ParsePrefab(const std::string& name, const std::string& file,
                                                const std::string& text, std::vector<std::string>& errors);
  // Parses a scene from text (tests).
  std::shared_ptr<const SceneDesc> ParseScene(const std::string& name, const std::string& file, const std::string& text,
                                              std::vector<std::string>& errors);

  // Builds a whole scene into the world, unbuilt; on any error nothing of it remains.
  // On success returns the roots, still outside the lifecycle (call World::FinishBuild on each).
  std::optional<std::vector<GameObject*>> BuildScene(World& world, const SceneDesc& scene,
                                                     std::vector<std::string>& errors);
  // Builds one object tree (an instance of a template), unbuilt; null on error.
  GameObject* BuildObject(World& world, const ObjectDesc& desc, GameObject* parent, std::vector<std::string>& errors);

  // Drops the parsed templates, so changed template files are read again.
  void ForgetTemplates() { prefabs_.clear(); }

  // Names of every scene file and template file present.
  std::vector<std::string> SceneFiles() const;
  std::vector<std::string> PrefabFiles() const;

 private:
  struct Pending;
  std::shared_ptr<ObjectDesc> ParseObject(const nlohmann::json& j, const std::string& file, const std::string& path,
                                          std::vector<std::string>& errors, int depth);
  void ParseObjectList(const nlohmann::json& arr, const std::string& file, const std::string& path,
                       std::vector<std::shared_ptr<ObjectDesc>>& out, std::vector<std::string>& errors, int depth);
  GameObject* CreateTree(World& world, const ObjectDesc& d, GameObject* parent, GameObject* root,
                         std::vector<Pending>& pending);
  bool ApplyFields(World& world, std::vector<Pending>& pending, std::vector<std::string>& errors);
  // The scene checks of the built behaviours' types (TypeDesc::sceneCheck), reported against the
  // scene's file; false when one failed.
  bool CheckScene(World& world, const std::string& file, const std::vector<Pending>& pending,
                  std::vector<std::string>& errors);
  // Counts objects against the file's budget; false (reported once) when it runs out.
  bool Spend(size_t objects, const std::string& file, const std::string& path, std::vector<std::string>& errors);

  std::string dir_;
  std::map<std::string, std::shared_ptr<const ObjectDesc>> prefabs_;
  std::map<std::string, std::string> sceneTexts_;
  std::vector<std::string> loadingPrefabs_;  // to catch a template that includes itself
  std::function<std::string(std::string_view, std::string_view)> check_;
  size_t objects_ = 0;  // made so far by the file being parsed
};

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace eng
