/*
 * Finds or makes the one TypeFacts of a class, keyed by type_index since a class may have several
 * type_info objects.
 */
#include "TypeFacts.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace eng {

TypeFacts& TypeFacts::Of(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::unique_ptr<TypeFacts>> all;
  auto& slot = all[std::type_index(type)];
  if (!slot) slot.reset(new TypeFacts(type));
  return *slot;
}

}  // namespace eng
