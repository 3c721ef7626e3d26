#pragma once
// Who registered each name of a registry, so that a second module claiming a name is refused with
// both places named instead of silently replacing the first.

#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A registration call: the module whose entry point ran it, and its file and line.
struct RegistrationSite {
  std::string module;
  std::string file;
  unsigned line = 0;
  // "sumo (src/games/arena/sumo/SumoArt.cpp:120)".
  std::string Text() const;
  // The calling line, in the module whose entry point is running (see ModuleScope).
  static RegistrationSite Here(std::source_location where = std::source_location::current());
  bool operator==(const RegistrationSite&) const = default;
};

// Names the current module for the registrations made while it lives.
class ModuleScope {
 public:
  explicit ModuleScope(std::string module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;
  static const std::string& Current();

 private:
  std::string previous_;
};

class NameClaims {
 public:
  // `kind` names the registry in messages ("art piece", "sound clip", "behaviour type").
  explicit NameClaims(std::string kind) : kind_(std::move(kind)) {}
  // True when `name` is free, or held by the same site (a repeated registration, which replaces).
  // False when another place holds it: the refusal goes to RegistrationErrors() and the caller keeps
  // the first registration.
  bool Claim(std::string_view name, const RegistrationSite& site);
  const RegistrationSite* Owner(std::string_view name) const;

 private:
  std::string kind_;
  std::map<std::string, RegistrationSite, std::less<>> owners_;
};

// Every refused registration so far, one line each; start-up fails while any is there.
std::vector<std::string>& RegistrationErrors();

}  // namespace eng
