/*
 * Builds two sounds from layered synth voices and registers each under a name with the function
 * that fills it. Both functions only add voices to the synth they are handed and keep no state, so
 * timing and pitch come from the constants here.
 */
#include "GhostClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Laugh(ClipSynth& s) {
  // A spooky "hoo-hoo-hooo": three wobbling hoots falling in pitch, breathy air under them.
  const float starts[3] = {0, 0.22f, 0.44f};
  const float notes[3] = {67, 64, 60};
  for (int i = 0; i < 3; ++i) {
    float len = i == 2 ? 0.6f : 0.18f;
    float hz = ClipSynth::MidiHz(notes[i]);
    // Each hoot slides from 6% above its note to 6% below: note 60, about 262 Hz, falls from 277
    // to 246 Hz.
    s.Add({.wave = Wave::Triangle,
           .start = starts[i],
           .length = len,
           .freq = hz * 1.06f,
           .freqEnd = hz * 0.94f,
           .amp = 0.7f,
           .env = Env(0.03f, 0, 1, len * 0.5f),
           .vibratoHz = 7,
           .vibratoDepth = 0.6f});
    s.Add({.start = starts[i], .length = len, .freq = hz * 2, .freqEnd = hz * 1.9f, .amp = 0.15f, .env = Env(0.03f, 0, 1, len * 0.5f)});
    s.Add({.wave = Wave::Noise,
           .start = starts[i],
           .length = len,
           .freq = kWhite,
           .amp = 0.12f,
           .env = Env(0.02f, 0, 1, len * 0.5f),
           .filter = Filter::BandPass,
           .cutoff = hz * 3,
           .resonance = 2});
  }
}

void Catch(ClipSynth& s) {
  // A swoop that rises into a soft pop.
  s.Add({.wave = Wave::Noise,
         .length = 0.3f,
         .freq = kWhite,
         .amp = 0.5f,
         .env = Env(0.08f, 0, 1, 0.1f),
         .filter = Filter::BandPass,
         .cutoff = 400,
         .cutoffEnd = 3000,
         .resonance = 3});
  // The pop's layers all start at 0.22 s, while the 0.3 s swoop still sounds, so the two overlap;
  // shift these starts together.
  s.Add({.start = 0.22f, .length = 0.25f, .freq = 520, .freqEnd = 180, .amp = 0.8f, .env = Env(0.003f, 0.18f, 0, 0.04f)});
  s.Add({.wave = Wave::Triangle, .start = 0.22f, .length = 0.4f, .freq = 880, .freqEnd = 620, .amp = 0.3f,
         .env = Env(0.01f, 0.3f, 0, 0.08f), .vibratoHz = 9, .vibratoDepth = 0.5f});
  Snap(s, 0.22f, 0.01f, 0.5f, 3000);
}

}  // namespace

void RegisterGhostClips(Module& m) {
  m.Clip({"Laugh", 0, kPeak, 1.0f, Laugh});
  m.Clip({"Catch", 0, kPeak, 1.0f, Catch});
}

}  // namespace pg
