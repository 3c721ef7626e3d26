#pragma once
// A parsed, checked description of an object tree from a scene or template file.

#include "engine/core/core.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct ComponentDesc {
  const TypeDesc* type = nullptr;
  nlohmann::json fields = nlohmann::json::object();  // field name -> value, as written
  // Fields set by a "with" override of a file that places the template: where, for messages.
  struct Override {
    std::string file;
    std::string target;  // "[Child/Path/]Type" as written
  };
  std::map<std::string, Override> overrides;
};

struct ObjectDesc {
  std::string name = "Object";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{};
  Vec3 euler{};  // degrees
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDesc> components;
  std::vector<std::shared_ptr<ObjectDesc>> children;
  std::string file;  // where it was written, for messages
  // A template of several objects ({"objects": [...]}): placing it places its children, the roots.
  bool group = false;
};

}  // namespace eng
