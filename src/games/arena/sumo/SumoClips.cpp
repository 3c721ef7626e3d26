// The sumo sounds: ice blocks cracking and wrestlers splashing into the water.
#include "SumoClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

// A glassy ping.
void Tink(ClipSynth& s, float start, float hz, float amp, float ring) {
  s.Add({.start = start, .length = ring, .freq = hz, .amp = amp, .env = Env(0.0005f, ring * 0.8f, 0, ring * 0.2f)});
  s.Add({.start = start,
         .length = ring * 0.5f,
         .freq = hz * 2.37f,
         .amp = amp * 0.3f,
         .env = Env(0.0005f, ring * 0.4f, 0, ring * 0.1f)});
}

void Ice1(ClipSynth& s) {
  // Cracking: one loud snap, then a stuttering run of smaller ones and a few glassy pings.
  Snap(s, 0.0f, 0.02f, 1.0f, 2500);
  s.Add({.wave = Wave::Noise,
         .length = 0.09f,
         .freq = kWhite,
         .amp = 0.4f,
         .env = Env(0.001f, 0.07f, 0, 0.02f),
         .filter = Filter::BandPass,
         .cutoff = 1800,
         .cutoffEnd = 900,
         .resonance = 3.0f});
  float t = 0.03f;
  for (int i = 0; i < 14 && t < 0.34f; ++i) {
    Snap(s, t, s.Random(0.002f, 0.006f), s.Random(0.25f, 0.7f) * (1.0f - t * 2.0f), 3000);
    t += s.Random(0.008f, 0.035f);
  }
  for (int i = 0; i < 3; ++i) Tink(s, s.Random(0.0f, 0.15f), s.Random(3200, 5200), 0.2f, 0.07f);
}

void Ice2(ClipSynth& s) {
  // Shattering: a bright burst and a shower of tinkling shards that thins out.
  s.Add({.wave = Wave::Noise,
         .length = 0.3f,
         .freq = kWhite,
         .amp = 0.9f,
         .env = Env(0.0005f, 0.22f, 0, 0.06f),
         .filter = Filter::HighPass,
         .cutoff = 2200,
         .cutoffEnd = 4000});
  s.Add({.length = 0.12f, .freq = 200, .freqEnd = 90, .amp = 0.5f, .env = Env(0.002f, 0.1f, 0, 0.02f)});
  for (int i = 0; i < 26; ++i) {
    float u = s.Random(0.0f, 1.0f);
    float start = 0.6f * u * u;  // shards cluster early
    Tink(s, start, s.Random(2500, 7500), s.Random(0.1f, 0.35f) * (1.0f - u * 0.6f), s.Random(0.05f, 0.16f));
  }
}

// A water drop's "bloop": a sine whose pitch jumps up.
void Bubble(ClipSynth& s, float start, float hz, float amp) {
  s.Add({.start = start,
         .length = s.Random(0.04f, 0.07f),
         .freq = hz,
         .freqEnd = hz * 2.6f,
         .amp = amp,
         .env = Env(0.002f, 0.05f, 0, 0.01f)});
}

void Splash(ClipSynth& s) {
  s.Add({.wave = Wave::Noise,
         .length = 0.55f,
         .freq = kWhite,
         .amp = 1.0f,
         .env = Env(0.003f, 0.4f, 0, 0.1f),
         .filter = Filter::LowPass,
         .cutoff = 7000,
         .cutoffEnd = 900});
  s.Add({.wave = Wave::Noise,
         .start = 0.05f,
         .length = 0.75f,
         .freq = kWhite,
         .amp = 0.45f,
         .env = Env(0.05f, 0.7f, 0, 0.2f),
         .tremoloHz = 11,
         .tremoloDepth = 0.6f,
         .filter = Filter::BandPass,
         .cutoff = 1400,
         .cutoffEnd = 700,
         .resonance = 1.5f});
  s.Add({.length = 0.15f, .freq = 170, .freqEnd = 80, .amp = 0.5f, .env = Env(0.002f, 0.12f, 0, 0.03f)});
  for (int i = 0; i < 7; ++i) Bubble(s, s.Random(0.1f, 0.7f), s.Random(260, 620), s.Random(0.15f, 0.3f));
}

}  // namespace

void RegisterSumoClips(Module& m) {
  m.Clip({"Ice1", 0, kPeak, 3.0f, Ice1});
  m.Clip({"Ice2", 0, kPeak, 2.5f, Ice2});
  m.Clip({"Splash", 0, kPeak, 2.5f, Splash});
}

}  // namespace pg
