/*
 * Records which call site first claimed each name and refuses later claims from elsewhere.
 * ModuleScope sets the current module, RegistrationSite::Here stamps it on a site, and Claim
 * compares that site with the recorded owner.
 */
#include "NameClaims.h"

#include "Log.h"

namespace eng {
namespace {
std::string& CurrentModule() {
  // Built on first use, so registrations run during static initialisation find it ready.
  static std::string module = "program";
  return module;
}

// Paths from the source root, so messages read the same in every build folder.
std::string ShortPath(std::string_view file) {
  // The first root in this list that occurs wins, at its last occurrence: "/w/src/engine/A.cpp"
  // becomes "src/engine/A.cpp".
  for (std::string_view root : {"/src/", "/tests/", "/app/", "/bench/"})
    if (size_t at = file.rfind(root); at != std::string_view::npos) return std::string(file.substr(at + 1));
  return std::string(file);
}
}  // namespace

std::string RegistrationSite::Text() const { return module + " (" + file + ":" + std::to_string(line) + ")"; }

RegistrationSite RegistrationSite::Here(std::source_location where) {
  return {CurrentModule(), ShortPath(where.file_name()), unsigned(where.line())};
}

ModuleScope::ModuleScope(std::string module) : previous_(std::move(CurrentModule())) {
  CurrentModule() = std::move(module);
}
// Puts the outer name back, so nested scopes must end in reverse order of their start.
ModuleScope::~ModuleScope() { CurrentModule() = std::move(previous_); }
const std::string& ModuleScope::Current() { return CurrentModule(); }

bool NameClaims::Claim(std::string_view name, const RegistrationSite& site) {
  auto it = owners_.find(name);
  if (it == owners_.end()) {
    owners_.emplace(std::string(name), site);
    return true;
  }
  // Equal means the same module, file and line.
  if (it->second == site) return true;
  std::string line = kind_ + " \"" + std::string(name) + "\" is registered twice: by " + it->second.Text() +
                     " and by " + site.Text() + "; the second is refused";
  Log::Warn("registry", line);
  RegistrationErrors().push_back(std::move(line));
  return false;
}

const RegistrationSite* NameClaims::Owner(std::string_view name) const {
  auto it = owners_.find(name);
  return it == owners_.end() ? nullptr : &it->second;
}

std::vector<std::string>& RegistrationErrors() {
  static std::vector<std::string> errors;
  return errors;
}

}  // namespace eng
