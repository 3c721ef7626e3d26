#include "engine/audio/ClipLibrary.h"

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

#include <cmath>

namespace eng {

void ClipLibrary::AddRecipes(const ClipRecipes& recipes) {
  ClipSynth synth(44100);
  for (const ClipRecipes::Entry& e : recipes.All()) {
    if (clips_.find(e.name) != clips_.end()) continue;
    // Recipes are finite by construction (the tests check), so they skip Add's checks.
    Store(SynthesiseClip(e.recipe, e.name, synth));
  }
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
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
  auto it = clips_.find(clip.name);
  if (it == clips_.end()) {
    std::string name = clip.name;
    clips_.emplace(std::move(name), std::make_unique<AudioClip>(std::move(clip)));
  } else {
    retired_.push_back(std::move(it->second));
    it->second = std::make_unique<AudioClip>(std::move(clip));
  }
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace eng
