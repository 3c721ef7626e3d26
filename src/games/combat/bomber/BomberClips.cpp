#include "BomberClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Hiss(ClipSynth& s) {
  // A burning fuse: bright hiss that swells, with crackles in it.
  s.Add({.wave = Wave::Noise,
         .length = 1.0f,
         .freq = kWhite,
         .amp = 0.7f,
         .env = Env(0.15f, 0, 1, 0.12f),
         .tremoloHz = 23,
         .tremoloDepth = 0.35f,
         .filter = Filter::HighPass,
         .cutoff = 3500,
         .cutoffEnd = 6000});
  for (int i = 0; i < 22; ++i) Snap(s, s.Random(0.05f, 0.95f), s.Random(0.002f, 0.006f), s.Random(0.2f, 0.6f), 5000);
}

void Boom(ClipSynth& s) {
  // A thump that drops in pitch, a burst of noise darkening as it fades, and debris after.
  s.Add({.length = 0.5f, .freq = 110, .freqEnd = 38, .amp = 1.0f, .env = Env(0.002f, 0.42f, 0, 0.06f)});
  s.Add({.wave = Wave::Noise,
         .length = 0.9f,
         .freq = kWhite,
         .amp = 0.9f,
         .env = Env(0.002f, 0.75f, 0, 0.12f),
         .filter = Filter::LowPass,
         .cutoff = 5000,
         .cutoffEnd = 300});
  Snap(s, 0, 0.015f, 1.0f, 3000);
  for (int i = 0; i < 9; ++i) {
    float t = s.Random(0.15f, 0.7f);
    s.Add({.wave = Wave::Noise,
           .start = t,
           .length = 0.05f,
           .freq = kWhite,
           .amp = s.Random(0.1f, 0.25f),
           .env = Env(0.001f, 0.04f, 0, 0.01f),
           .filter = Filter::BandPass,
           .cutoff = s.Random(1500, 3500),
           .resonance = 2});
  }
}

void Clang(ClipSynth& s) {
  // Iron on a helmet: two inharmonic rings.
  for (float hz : {620.0f, 1510.0f, 2270.0f})
    s.Add({.length = 0.35f, .freq = hz, .amp = 0.5f, .env = Env(0.001f, 0.3f, 0, 0.05f)});
  Snap(s, 0, 0.01f, 0.6f, 4000);
}

}  // namespace

void RegisterBomberClips(Module& m) {
  m.Clip({"Hiss", 0, kPeak, 1.0f, Hiss});
  m.Clip({"Boom", 0, kPeak, 2.0f, Boom});
  m.Clip({"Clang", 0, 0.6f, 1.0f, Clang});
}

}  // namespace pg
