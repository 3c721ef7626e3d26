/*
 * Holds clips in two maps: finished ones, and recipes waiting for their first use. Find moves a
 * name from waiting to finished by rendering it, and SynthesiseNext does the same ahead of need,
 * one per call. A name is in at most one of the maps. Finished clips sit behind their own
 * pointers, and replaced ones are retired rather than freed, so pointers already handed out stay
 * good.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

// These are defaulted here because destroying the ClipSynth pointer needs the complete type, which
// the header only declares.
ClipLibrary::ClipLibrary() = default;
ClipLibrary::~ClipLibrary() = default;
ClipLibrary::ClipLibrary(ClipLibrary&&) noexcept = default;
ClipLibrary& ClipLibrary::operator=(ClipLibrary&&) noexcept = default;

void ClipLibrary::AddRecipes(const ClipRecipes& recipes) {
  for (const ClipRecipes::Entry& e : recipes.All())
    if (clips_.find(e.name) == clips_.end()) waiting_.try_emplace(e.name, e.recipe);
}

// Const for callers, yet a first lookup renders the clip and changes both maps.
const AudioClip* ClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.get();
  auto w = waiting_.find(name);
  if (w == waiting_.end()) return nullptr;
  if (!synth_) synth_ = std::make_unique<ClipSynth>(44100);
  // Recipes are finite by construction (the tests check), so they skip Add's checks.
  std::string key = w->first;
  auto clip = std::make_unique<AudioClip>(SynthesiseClip(w->second, key, *synth_));
  // Erasing destroys the node that holds the name and recipe, so the name was copied and the clip
  // rendered beforehand.
  waiting_.erase(w);
  return clips_.emplace(std::move(key), std::move(clip)).first->second.get();
}

bool ClipLibrary::Has(std::string_view name) const {
  return clips_.find(name) != clips_.end() || waiting_.find(name) != waiting_.end();
}

bool ClipLibrary::SynthesiseNext() const {
  if (waiting_.empty()) return false;
  // Passes a copy of the name, since Find erases the entry it came from.
  Find(std::string(waiting_.begin()->first));
  return true;
}

void ClipLibrary::SynthesiseAll() const {
  while (SynthesiseNext()) {
  }
}

void ClipLibrary::Add(AudioClip clip) {
  if (clip.name.empty()) {
    Log::Warn("audio/ClipLibrary", "a clip without a name was ignored");
    return;
  }
  if (clip.samples.empty() || clip.sampleRate <= 0) {
    Log::Warn("audio/ClipLibrary", "clip '" + clip.name + "' has no samples or a bad sample rate (" +
                                       std::to_string(clip.sampleRate) + "); ignored");
    return;
  }
  int bad = 0;
  for (float& s : clip.samples) {
    // Only NaN and infinities are zeroed; a finite 1.5 is kept as it is.
    if (!std::isfinite(s)) {
      s = 0.0f;
      ++bad;
    }
  }
  if (bad > 0) {
    Log::Warn("audio/ClipLibrary",
              "clip '" + clip.name + "' had " + std::to_string(bad) + " non-finite samples; they play as silence");
  }
  Store(std::move(clip));
}

void ClipLibrary::Store(AudioClip clip) {
  waiting_.erase(clip.name);  // a clip added by hand wins over a recipe of the same name
  auto it = clips_.find(clip.name);
  if (it == clips_.end()) {
    // The key is copied out first because the clip, name included, is moved away in the same call.
    std::string name = clip.name;
    clips_.emplace(std::move(name), std::make_unique<AudioClip>(std::move(clip)));
  } else {
    retired_.push_back(std::move(it->second));
    it->second = std::make_unique<AudioClip>(std::move(clip));
  }
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size() + waiting_.size());
  // No duplicates can arise, as the maps share no name.
  for (const auto& [name, clip] : clips_) names.push_back(name);
  for (const auto& [name, recipe] : waiting_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace eng
