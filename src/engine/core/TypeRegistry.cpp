/*
 * Answers look-ups in the one shared registry, by name or by C++ type, over entries that the
 * header's Register templates fill in. A miss gives null, which the caller must test for.
 */
#include "TypeRegistry.h"

namespace eng {

std::string JsonKindName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

TypeRegistry& TypeRegistry::Get() {
  // Made on the first call, so code that registers during static start-up finds it ready.
  static TypeRegistry r;
  return r;
}

const TypeDesc* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

// Abstract types are not entered in byType_, so one gives null here though Find knows its name.
const TypeDesc* TypeRegistry::FindByType(std::type_index t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> out;
  // Sorted by name, as byName_ is an ordered map.
  for (auto& [n, d] : byName_) out.push_back(n);
  return out;
}

std::unique_ptr<Behaviour> TypeRegistry::Create(std::string_view name) const {
  const TypeDesc* d = Find(name);
  if (!d) return nullptr;
  auto b = d->create();
  return b;
}

}  // namespace eng
