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

class ClipSynth;

class ClipLibrary {
 public:
  ClipLibrary();
  ~ClipLibrary();
  ClipLibrary(ClipLibrary&&) noexcept;
  ClipLibrary& operator=(ClipLibrary&&) noexcept;
  // Takes every recipe whose name is not taken yet (so a clip added by hand wins, and a second call
  // costs nothing). Nothing is synthesised here: a clip is made the first time it is found, so
  // start-up pays only for the names (the whole set costs about 20 ms). Main thread.
  void AddRecipes(const ClipRecipes& recipes = ClipRecipes::Get());
  // The clip of that name (synthesised now if it was only a recipe), or null when unknown. The
  // pointer stays valid for the library's life, even when a later Add replaces the name.
  const AudioClip* Find(std::string_view name) const;
  // Whether a clip of that name exists or will be made on first use; synthesises nothing.
  bool Has(std::string_view name) const;
  // Synthesises the next recipe still waiting; false when none is left. A window calls it once a
  // frame, so clips are ready before they are first played without start-up waiting for them.
  bool SynthesiseNext() const;
  // Synthesises every recipe still waiting.
  void SynthesiseAll() const;
  // Adds or replaces the clip named clip.name. A clip with no name, no samples or a bad sample rate
  // is refused with a warning; non-finite samples are zeroed with a warning.
  void Add(AudioClip clip);
  // Every clip name, sorted.
  std::vector<std::string> Names() const;

 private:
  void Store(AudioClip clip);

  // Made clips, and recipes waiting for their first use (found on demand, hence mutable).
  mutable std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  mutable std::map<std::string, ClipRecipe, std::less<>> waiting_;
  mutable std::unique_ptr<ClipSynth> synth_;  // one for all, warm after the first clip
  // Replaced clips stay alive: voices may still be reading them.
  std::vector<std::unique_ptr<AudioClip>> retired_;
};

}  // namespace eng
