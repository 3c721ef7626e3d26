// The box game sounds: slaps, the button's clack, coins, the bomb and a dizzy hand.
#include "BoxClips.h"

namespace pg {
using namespace eng;

namespace {

// Shared by all five clips below, so a change here reaches every one of them.
constexpr float kPeak = 0.8f;

// A noise burst whose band-pass slides from 2200 down to 900 gives the smack; the tone falling
// from 180 to 90 under it gives weight.
void Slap(ClipSynth& s) {
  s.Add({.wave = Wave::Noise, .length = 0.09f, .freq = kWhite, .amp = 1.0f, .env = Env(0.0005f, 0.06f, 0, 0.02f),
         .filter = Filter::BandPass, .cutoff = 2200, .cutoffEnd = 900, .resonance = 1.2f});
  s.Add({.length = 0.06f, .freq = 180, .freqEnd = 90, .amp = 0.5f, .env = Env(0.001f, 0.05f, 0, 0.01f)});
}

void Clack(ClipSynth& s) {
  Snap(s, 0, 0.015f, 1.0f, 3500);
  s.Add({.wave = Wave::Square, .length = 0.05f, .freq = 900, .freqEnd = 600, .amp = 0.3f,
         .env = Env(0.0005f, 0.04f, 0, 0.01f), .duty = 0.2f});
}

void Coin(ClipSynth& s) {
  s.Add({.wave = Wave::Square, .length = 0.08f, .freq = ClipSynth::MidiHz(83), .amp = 0.4f,
         .env = Env(0.001f, 0.07f, 0.3f, 0.01f), .duty = 0.25f});
  // Starts at 0.07 s while the first note runs to 0.08 s, so the higher note, five semitones up,
  // follows without a gap.
  s.Add({.wave = Wave::Square, .start = 0.07f, .length = 0.3f, .freq = ClipSynth::MidiHz(88), .amp = 0.4f,
         .env = Env(0.001f, 0.25f, 0, 0.05f), .duty = 0.25f});
}

void Bomb(ClipSynth& s) {
  s.Add({.wave = Wave::Noise, .length = 0.8f, .freq = kWhite, .amp = 1.0f, .env = Env(0.002f, 0.6f, 0, 0.2f),
         .filter = Filter::LowPass, .cutoff = 3000, .cutoffEnd = 200});
  s.Add({.length = 0.5f, .freq = 90, .freqEnd = 35, .amp = 0.9f, .env = Env(0.002f, 0.4f, 0, 0.1f)});
}

void Dizzy(ClipSynth& s) {
  // Four falling chirps, each 120 Hz lower and 0.12 s later than the last; at 0.14 s long they
  // overlap by 0.02 s. The last, k = 3, starts at 0.36 s and slides from 540 to 340.
  for (int k = 0; k < 4; ++k)
    s.Add({.wave = Wave::Triangle, .start = 0.12f * float(k), .length = 0.14f, .freq = 900 - 120 * float(k),
           .freqEnd = 700 - 120 * float(k), .amp = 0.5f, .env = Env(0.002f, 0.1f, 0, 0.03f), .vibratoHz = 20,
           .vibratoDepth = 1});
}

}  // namespace

void RegisterBoxClips(Module& m) {
  m.Clip({"Slap", 0, kPeak, 2.0f, Slap});
  m.Clip({"Clack", 0, kPeak, 1.5f, Clack});
  m.Clip({"Coin", 0, kPeak, 1.0f, Coin});
  m.Clip({"Bomb", 0, kPeak, 2.0f, Bomb});
  m.Clip({"Dizzy", 0, kPeak, 1.0f, Dizzy});
}

}  // namespace pg
