/*
 * Keeps the registered recipes in order of first registration and renders them into clips.
 * Rendering resets the synth, runs the recipe's build function, then shapes the level and takes
 * the samples out.
 */
#include "engine/audio/ClipRecipes.h"

#include "engine/audio/ClipSynth.h"

#include <cassert>

namespace eng {
namespace {
uint32_t NameSeed(const char* name) {
  uint32_t h = 2166136261u;  // FNV-1a: each clip gets its own, stable noise
  for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
  return h;
}
}  // namespace

ClipRecipes& ClipRecipes::Get() {
  static ClipRecipes recipes;
  return recipes;
}

bool ClipRecipes::Add(std::string name, const ClipRecipe& recipe, std::source_location where) {
  if (!claims_.Claim(name, RegistrationSite::Here(where))) return false;
  // A known name that passed the claim is registered again: its recipe is replaced in place.
  for (Entry& e : entries_)
    if (e.name == name) {
      e.recipe = recipe;
      return true;
    }
  entries_.push_back({std::move(name), recipe});
  return true;
}

// The pointer lasts until the next Add, which may move the entries.
const ClipRecipes::Entry* ClipRecipes::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

AudioClip SynthesiseClip(const ClipRecipe& recipe, std::string name, ClipSynth& synth) {
  assert(synth.SampleRate() == 44100);
  // Seeded from the recipe's own name, so registering it under another clip name leaves the noise
  // unchanged.
  synth.Reset(recipe.loopSeconds, NameSeed(recipe.name));
  recipe.build(synth);
  synth.Saturate(recipe.drive);
  // Comes after saturation, which changes the peak.
  synth.Normalize(recipe.peak);
  return synth.Take(std::move(name));
}

AudioClip SynthesiseClip(const ClipRecipe& recipe, std::string name) {
  ClipSynth synth(44100);
  return SynthesiseClip(recipe, std::move(name), synth);
}

}  // namespace eng
