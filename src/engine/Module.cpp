/*
 * Keeps one table of modules and runs each entry point at most once, tracking it as waiting,
 * running or done. An entry point receives a Module, which files art, clips and types in shared
 * registries and can pull in another module first through Require. Clashes, cycles and unknown
 * requirements are collected in RegistrationErrors, and RegisterAll succeeds only when that list
 * is empty.
 */
#include "Module.h"

#include "AudioSource.h"

#include "engine/anim/anim.h"
#include "engine/physics/physics.h"
#include "engine/render/UiArt.h"
#include "engine/ui/ui.h"

#include <algorithm>

namespace eng {
namespace {

struct Entry {
  std::string name, prefix;
  ModuleEntry entry;
  enum { kWaiting, kRunning, kDone } state = kWaiting;
};

// Built on first use, so Add works even from static initialisers in other source files.
std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  return table;
}

Entry* FindEntry(std::string_view name) {
  for (Entry& e : Table())
    if (e.name == name) return &e;
  return nullptr;
}

void EngineModule(Module& m) {
  RegisterPhysicsTypes();
  RegisterAnimTypes();
  RegisterUITypes();
  m.Type<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute);
  m.Art("Panel", art::Panel);
  m.Art("Dim", art::Dim);
  m.Art("Button", art::Button);
  m.Art("Banner", art::Banner);
  m.Art("SeatButton", art::SeatButton);
  m.Art("Joystick", art::Joystick);
}

}  // namespace

void Module::Art(std::string_view local, ArtFn fn, std::source_location where) {
  ArtRegistry::Get().Register(Qualified(local), std::move(fn), where);
}

void Module::Clip(const ClipRecipe& recipe, std::source_location where) {
  ClipRecipes::Get().Add(Qualified(recipe.name), recipe, where);
}

void Module::Require(std::string_view module) {
  if (!Modules::Register(module))
    RegistrationErrors().push_back("module " + name_ + " requires module " + std::string(module) +
                                   ", which the program does not have");
}

void Modules::Add(std::string name, std::string prefix, ModuleEntry entry) {
  if (Entry* e = FindEntry(name)) {
    if (e->entry != entry || e->prefix != prefix)
      RegistrationErrors().push_back("module name " + name + " is used by two modules");
    return;
  }
  // A shared prefix is reported, yet the module is still added; the recorded error makes
  // RegisterAll return false.
  for (const Entry& e : Table())
    if (e.prefix == prefix)
      RegistrationErrors().push_back("modules " + e.name + " and " + name + " both use the prefix " + prefix);
  Table().push_back({std::move(name), std::move(prefix), entry});
}

bool Modules::Register(std::string_view name) {
  Entry* e = FindEntry(name);
  if (!e) return false;
  if (e->state == Entry::kRunning) {
    RegistrationErrors().push_back("module " + e->name + " requires itself through a cycle");
    // True means the name is known, which keeps Require from adding a second error about a module
    // the program does not have.
    return true;
  }
  if (e->state == Entry::kDone) return true;
  e->state = Entry::kRunning;
  // The table may grow while the entry runs (a module adding another): copy what the call needs.
  std::string moduleName = e->name, prefix = e->prefix;
  ModuleEntry entry = e->entry;
  {
    ModuleScope scope(moduleName);
    Module m(moduleName, prefix);
    entry(m);
  }
  // Looked up again because the table may have grown during the call, which would leave e
  // dangling.
  FindEntry(moduleName)->state = Entry::kDone;
  return true;
}

bool Modules::RegisterAll() {
  // The size is read again on each turn, so modules added by an entry point are run too.
  for (size_t i = 0; i < Table().size(); ++i) Register(std::string(Table()[i].name));
  return RegistrationErrors().empty();
}

std::vector<std::string> Modules::Names() {
  std::vector<std::string> out;
  for (const Entry& e : Table()) out.push_back(e.name);
  return out;
}

void RegisterEngineTypes() {
  Modules::Add("engine", "Ui", &EngineModule);
  Modules::Register("engine");
}

}  // namespace eng
