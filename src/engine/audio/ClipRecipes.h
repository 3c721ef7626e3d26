#pragma once
// Clips the program synthesises instead of shipping sound files: each module registers its recipes
// under "<prefix>.<name>", and the clip library renders them at start-up.

#include "engine/audio/AudioClip.h"
#include "engine/core/NameClaims.h"

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ClipSynth;

struct ClipRecipe {
  const char* name;   // the module's own name for it; also seeds the recipe's noise
  float loopSeconds;  // > 0: a seamless loop of exactly this length; 0: a one-shot
  float peak;         // the loudest sample after normalising
  float drive;        // > 1 saturates first, making sparse, spiky sounds (cracks, splashes) fuller
  void (*build)(ClipSynth&);
};

class ClipRecipes {
 public:
  struct Entry {
    std::string name;  // as scenes write it: "Sumo.Splash"
    ClipRecipe recipe;
  };
  // The program's recipes.
  static ClipRecipes& Get();
  // Adds `recipe` under `name`; a name another place registered is refused (RegistrationErrors).
  bool Add(std::string name, const ClipRecipe& recipe, std::source_location where = std::source_location::current());
  const std::vector<Entry>& All() const { return entries_; }
  const Entry* Find(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
  NameClaims claims_{"sound clip"};
};

// Renders one recipe at 44.1 kHz as clip `name`; the same recipe always gives the same samples. Pass
// the same synth for a batch of recipes: its warm memory makes the whole set several times faster.
AudioClip SynthesiseClip(const ClipRecipe& recipe, std::string name, ClipSynth& synth);
AudioClip SynthesiseClip(const ClipRecipe& recipe, std::string name);

}  // namespace eng
