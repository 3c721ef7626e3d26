#include "RunMaps.h"

#include <map>
#include <optional>

namespace pg {
using namespace eng;

namespace {
// Depth first, and an object's own components are checked before its children. The result points
// into the description, so that must outlive it.
const ComponentDesc* FindCourse(const ObjectDesc& o) {
  for (const ComponentDesc& c : o.components)
    if (c.type && c.type->name == "RunCourse") return &c;
  for (const auto& ch : o.children)
    if (const ComponentDesc* c = FindCourse(*ch)) return c;
  return nullptr;
}
}  // namespace

// Fills a per-map cache from the scene's description. A failed read leaves the slot empty, so
// later calls return null without reading the file again.
const RunLayout* MapLayout(int n) {
  if (n < 1 || n > int(kRunMaps.size())) return nullptr;
  static std::map<int, std::optional<RunLayout>> cache;
  if (auto it = cache.find(n); it != cache.end()) return it->second ? &*it->second : nullptr;
  // std::map nodes do not move, so pointers handed out earlier stay valid when other maps are
  // added.
  std::optional<RunLayout>& slot = cache[n];
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  std::vector<std::string> errors;
  auto desc = e->assets().LoadSceneDesc(std::string(kRunMaps[size_t(n - 1)]), errors);
  const ComponentDesc* course = nullptr;
  if (desc)
    for (const auto& r : desc->roots)
      if ((course = FindCourse(*r))) break;
  if (!course) {
    Log::Warn(std::string(kRunMaps[size_t(n - 1)]), "no RunCourse to draw the map's thumbnail from");
    return nullptr;
  }
  RunLayout layout;
  std::string error;
  if (!ReadRunLayout(course->fields, &layout, &error)) {
    Log::Warn(std::string(kRunMaps[size_t(n - 1)]), error);
    return nullptr;
  }
  slot = layout;
  return &*slot;
}

}  // namespace pg
