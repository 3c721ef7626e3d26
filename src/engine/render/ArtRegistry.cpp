/*
 * Keeps drawing functions in a sorted map and runs them by name. Register stores a function only
 * once claims_ has accepted its name. Draw looks the name up through Find and falls back to a
 * placeholder box when there is none.
 */
#include "ArtRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace eng {

ArtRegistry& ArtRegistry::Get() {
  static ArtRegistry registry;
  return registry;
}

bool ArtRegistry::Register(std::string name, ArtFn fn, std::source_location where) {
  // The claim must come first: the next line moves from name.
  if (!claims_.Claim(name, RegistrationSite::Here(where))) return false;
  pieces_[std::move(name)] = std::move(fn);
  return true;
}

const ArtFn* ArtRegistry::Find(std::string_view name) const {
  auto it = pieces_.find(name);
  return it == pieces_.end() ? nullptr : &it->second;
}

void ArtRegistry::Draw(std::string_view name, Painter& p, const ArtParams& params) const {
  if (const ArtFn* fn = Find(name)) {
    (*fn)(p, params);
    return;
  }
  // warned_ is mutable so that this const method can remember which names it has reported.
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    Log::Warn("render", "no art piece named \"" + std::string(name) + "\"; drawing a placeholder");
  }
  p.OutlinedRoundedRect({0, 0}, params.size, std::min(params.size.x, params.size.y) * 0.1f, Color::Rgb(0xFF00FF),
                        std::min(params.size.x, params.size.y) * 0.08f);
}

std::vector<std::string> ArtRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, fn] : pieces_) names.push_back(name);
  return names;
}

}  // namespace eng
