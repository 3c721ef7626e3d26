#pragma once
// The table of synthesised clips the program ships instead of sound files.

#include "engine/audio/AudioClip.h"

#include <span>

namespace eng {

class ClipSynth;

struct ClipRecipe {
  const char* name;
  float loopSeconds;  // > 0: a seamless loop of exactly this length; 0: a one-shot
  float peak;         // the loudest sample after normalising
  float drive;        // > 1 saturates first, making sparse, spiky sounds (cracks, splashes) fuller
  void (*build)(ClipSynth&);
};

// Every builtin recipe, in no particular order. Adding a sound means adding a row here.
std::span<const ClipRecipe> BuiltinClipRecipes();
// Renders one recipe at 44.1 kHz; the same recipe always gives the same samples. Pass the same
// synth for a batch of recipes: its warm memory makes the whole set several times faster.
AudioClip SynthesiseClip(const ClipRecipe& recipe, ClipSynth& synth);
AudioClip SynthesiseClip(const ClipRecipe& recipe);

}  // namespace eng
