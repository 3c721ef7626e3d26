// The ninja sounds: padded punches, blades clashing and swishing, a box popping open and a ring of
// stars flung out of it.
#include "NinjaClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Punch(ClipSynth& s, float pitch) {
  // A low thump with a slap of noise on top.
  s.Add({.length = 0.16f, .freq = 150 * pitch, .freqEnd = 55 * pitch, .amp = 0.9f, .env = Env(0.001f, 0.12f, 0, 0.03f)});
  s.Add({.wave = Wave::Noise, .length = 0.07f, .freq = kWhite, .amp = 0.5f, .env = Env(0.001f, 0.05f, 0, 0.02f),
         .filter = Filter::LowPass, .cutoff = 2400 * pitch, .cutoffEnd = 500});
}
void Punch1(ClipSynth& s) { Punch(s, 1); }
void Punch2(ClipSynth& s) { Punch(s, 1.25f); }

void Clash(ClipSynth& s, float pitch) {
  // Steel on steel: a bright ring of inharmonic partials and a swish of air.
  const float partials[4] = {1, 2.76f, 5.4f, 8.93f};
  for (int k = 0; k < 4; ++k)
    s.Add({.length = 0.45f - 0.08f * float(k), .freq = 620 * pitch * partials[k], .amp = 0.35f / float(k + 1),
           .env = Env(0.001f, 0.3f, 0, 0.1f)});
  s.Add({.wave = Wave::Noise, .length = 0.22f, .freq = kWhite, .amp = 0.45f, .env = Env(0.03f, 0.15f, 0, 0.05f),
         .filter = Filter::BandPass, .cutoff = 1500, .cutoffEnd = 5000, .resonance = 1.5f});
  Snap(s, 0, 0.015f, 0.5f, 6000);
}
void Woosh1(ClipSynth& s) { Clash(s, 1); }
void Woosh2(ClipSynth& s) { Clash(s, 1.19f); }

void Spawn(ClipSynth& s) {
  // A wooden knock and a puff.
  s.Add({.length = 0.08f, .freq = 420, .freqEnd = 300, .amp = 0.7f, .env = Env(0.001f, 0.06f, 0, 0.02f)});
  s.Add({.start = 0.07f, .length = 0.08f, .freq = 520, .freqEnd = 380, .amp = 0.6f, .env = Env(0.001f, 0.06f, 0, 0.02f)});
  s.Add({.wave = Wave::Noise, .start = 0.05f, .length = 0.25f, .freq = kWhite, .amp = 0.3f,
         .env = Env(0.02f, 0.18f, 0, 0.05f), .filter = Filter::LowPass, .cutoff = 1800, .cutoffEnd = 400});
}

void Stars(ClipSynth& s) {
  // Several quick swishes fanning out.
  for (int k = 0; k < 5; ++k)
    s.Add({.wave = Wave::Noise, .start = 0.03f * float(k), .length = 0.16f, .freq = kWhite, .amp = 0.45f,
           .env = Env(0.01f, 0.12f, 0, 0.03f), .filter = Filter::BandPass, .cutoff = 2500 + 500 * float(k),
           .cutoffEnd = 7000, .resonance = 2});
  s.Add({.wave = Wave::Triangle, .length = 0.25f, .freq = 1800, .freqEnd = 2600, .amp = 0.15f,
         .env = Env(0.005f, 0.2f, 0, 0.04f)});
}

}  // namespace

void RegisterNinjaClips(Module& m) {
  m.Clip({"Punch1", 0, kPeak, 1.3f, Punch1});
  m.Clip({"Punch2", 0, kPeak, 1.3f, Punch2});
  m.Clip({"Woosh1", 0, kPeak, 1.0f, Woosh1});
  m.Clip({"Woosh2", 0, kPeak, 1.0f, Woosh2});
  m.Clip({"Spawn", 0, kPeak, 1.0f, Spawn});
  m.Clip({"Stars", 0, kPeak, 1.0f, Stars});
}

}  // namespace pg
