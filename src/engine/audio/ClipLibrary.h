#pragma once
// The named clips of the program: those synthesised from the modules' recipes, plus any added.

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ClipLibrary {
 public:
  // Synthesises every recipe whose name is not taken yet (so a clip added by hand wins, and a second
  // call costs nothing). Main thread, at start-up; about 20 ms for the program's recipes.
  void AddRecipes(const ClipRecipes& recipes = ClipRecipes::Get());
  // The clip of that name, or null when unknown. The pointer stays valid for the library's life,
  // even when a later Add replaces the name.
  const AudioClip* Find(std::string_view name) const;
  // Adds or replaces the clip named clip.name. A clip with no name, no samples or a bad sample rate
  // is refused with a warning; non-finite samples are zeroed with a warning.
  void Add(AudioClip clip);
  // Every clip name, sorted.
  std::vector<std::string> Names() const;

 private:
  void Store(AudioClip clip);

  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  // Replaced clips stay alive: voices may still be reading them.
  std::vector<std::unique_ptr<AudioClip>> retired_;
};

}  // namespace eng
