// The color dash sounds: cashing in a floor's worth of paint, a box popping up, rockets taking off
// and a dazed walker.
#include "ColorDashClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Cash(ClipSynth& s) {
  // A quick rising arpeggio with a sparkle on top.
  const float notes[5] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k)
    s.Add({.wave = Wave::Square,
           .start = 0.05f * float(k),
           .length = 0.16f,
           .freq = ClipSynth::MidiHz(notes[k]),
           .amp = 0.35f,
           .env = Env(0.002f, 0.1f, 0.2f, 0.05f),
           .duty = 0.3f});
  for (int k = 0; k < 6; ++k)
    s.Add({.start = 0.2f + s.Random(0.0f, 0.2f),
           .length = 0.08f,
           .freq = s.Random(3000, 5200),
           .amp = 0.15f,
           .env = Env(0.001f, 0.07f, 0, 0.01f)});
}

void Pop(ClipSynth& s) {
  s.Add({.length = 0.12f, .freq = 300, .freqEnd = 900, .amp = 0.8f, .env = Env(0.002f, 0.1f, 0, 0.02f)});
  s.Add({.wave = Wave::Noise, .length = 0.05f, .freq = kWhite, .amp = 0.3f, .env = Env(0.001f, 0.04f, 0, 0.01f),
         .filter = Filter::HighPass, .cutoff = 3000});
}

void Launch(ClipSynth& s) {
  s.Add({.wave = Wave::Noise, .length = 0.7f, .freq = kWhite, .amp = 0.9f, .env = Env(0.02f, 0.5f, 0.2f, 0.18f),
         .filter = Filter::BandPass, .cutoff = 600, .cutoffEnd = 3500, .resonance = 2});
  s.Add({.wave = Wave::Saw, .length = 0.5f, .freq = 120, .freqEnd = 480, .amp = 0.25f,
         .env = Env(0.01f, 0.4f, 0, 0.09f)});
}

void Stun(ClipSynth& s) {
  // A springy "boing" that wobbles down.
  s.Add({.length = 0.6f, .freq = 520, .freqEnd = 180, .amp = 0.8f, .env = Env(0.002f, 0.5f, 0, 0.1f),
         .vibratoHz = 14, .vibratoDepth = 1.5f});
  Snap(s, 0, 0.02f, 0.6f, 2000);
}

}  // namespace

void RegisterColorDashClips(Module& m) {
  m.Clip({"Cash", 0, kPeak, 1.0f, Cash});
  m.Clip({"Pop", 0, kPeak, 1.0f, Pop});
  m.Clip({"Launch", 0, kPeak, 1.5f, Launch});
  m.Clip({"Stun", 0, kPeak, 1.2f, Stun});
}

}  // namespace pg
