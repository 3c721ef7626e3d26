#pragma once
// A module is one folder's behaviour types, art pieces and sound clips, registered by one entry
// point. Art pieces and clips take the module's prefix ("Sumo.Arena", "Game.Click"); behaviour types
// keep the names scenes write. A name claimed twice is refused with both places named, and start-up
// then fails (RegistrationErrors).

#include "engine/audio/ClipRecipes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ArtRegistry.h"

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Module {
 public:
  Module(std::string name, std::string prefix) : name_(std::move(name)), prefix_(std::move(prefix)) {}
  const std::string& name() const { return name_; }
  const std::string& prefix() const { return prefix_; }
  // "<prefix>.<local>": how scenes name this module's art pieces and clips.
  std::string Qualified(std::string_view local) const { return prefix_ + "." + std::string(local); }

  // A behaviour type; its fields and operations go on the builder.
  template <class T>
  TypeBuilder<T> Type(std::string typeName, std::source_location where = std::source_location::current()) {
    return TypeRegistry::Get().Register<T>(std::move(typeName), where);
  }
  // An abstract behaviour type: templates hold it, scenes name a kind of it in its place.
  template <class T>
  TypeBuilder<T> AbstractType(std::string typeName, std::source_location where = std::source_location::current()) {
    return TypeRegistry::Get().RegisterAbstract<T>(std::move(typeName), where);
  }
  // The art piece "<prefix>.<local>".
  void Art(std::string_view local, ArtFn fn, std::source_location where = std::source_location::current());
  // The sound clip "<prefix>.<recipe.name>".
  void Clip(const ClipRecipe& recipe, std::source_location where = std::source_location::current());
  // Registers another module first: this one builds on its types (a base type's fields, say).
  void Require(std::string_view module);

 private:
  std::string name_, prefix_;
};

using ModuleEntry = void (*)(Module&);

// The program's modules. Each entry point runs once, whoever asks first.
class Modules {
 public:
  // Adds a module to the table (once per name; adding the same again does nothing).
  static void Add(std::string name, std::string prefix, ModuleEntry entry);
  // Runs the entry point of `name` unless it ran already; false for an unknown name.
  static bool Register(std::string_view name);
  // Runs every added module's entry point once, in the order added. False when a registration was
  // refused anywhere: RegistrationErrors() says which.
  static bool RegisterAll();
  // Every added module's name, in the order added.
  static std::vector<std::string> Names();
};

// Registers the engine's own module "engine" (prefix "Ui"): physics, animation, interface and sound
// types, and the interface pieces.
void RegisterEngineTypes();

}  // namespace eng
