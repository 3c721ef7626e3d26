// The street games' sounds: the traffic's horns, and the chickens.
#include "ChickenClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

// One blast of a car horn: two reeds a third apart, buzzing through the horn's bell.
void Blast(ClipSynth& s, float start, float length, float low, float high, float amp) {
  for (float hz : {low, high})
    s.Add({.wave = Wave::Square,
           .start = start,
           .length = length,
           .freq = hz,
           .amp = amp,
           .env = Env(0.01f, 0, 1, 0.04f),
           .duty = 0.4f,
           .vibratoHz = 7,
           .vibratoDepth = 0.08f,
           .filter = Filter::LowPass,
           .cutoff = 2600,
           .resonance = 1.2f});
}

// A small car's double "beep beep".
void Horn1(ClipSynth& s) {
  Blast(s, 0.0f, 0.13f, 415, 523, 0.5f);
  Blast(s, 0.19f, 0.2f, 415, 523, 0.5f);
}

// A long, annoyed honk.
void Horn2(ClipSynth& s) { Blast(s, 0.0f, 0.55f, 330, 415, 0.55f); }

// A lorry's air horn: low, brassy, sagging as the air runs out.
void Horn3(ClipSynth& s) {
  for (float hz : {175.0f, 220.0f, 262.0f})
    s.Add({.wave = Wave::Saw,
           .length = 0.8f,
           .freq = hz * 1.04f,
           .freqEnd = hz * 0.97f,
           .amp = 0.35f,
           .env = Env(0.03f, 0, 1, 0.12f),
           .vibratoHz = 5,
           .vibratoDepth = 0.1f,
           .filter = Filter::LowPass,
           .cutoff = 1800,
           .cutoffEnd = 900});
  s.Add({.wave = Wave::Noise,
         .length = 0.8f,
         .freq = kWhite,
         .amp = 0.12f,
         .env = Env(0.02f, 0, 1, 0.1f),
         .filter = Filter::BandPass,
         .cutoff = 1200,
         .resonance = 2});
}

// One "buk": a nasal pitch drop with a breathy start.
void Buk(ClipSynth& s, float start, float hz, float length, float amp) {
  s.Add({.wave = Wave::Square,
         .start = start,
         .length = length,
         .freq = hz,
         .freqEnd = hz * 0.7f,
         .amp = amp,
         .env = Env(0.004f, length * 0.8f, 0, length * 0.2f),
         .duty = 0.3f,
         .filter = Filter::BandPass,
         .cutoff = 1500,
         .cutoffEnd = 1100,
         .resonance = 3});
  s.Add({.wave = Wave::Noise,
         .start = start,
         .length = 0.02f,
         .freq = kWhite,
         .amp = amp * 0.5f,
         .env = Env(0.001f, 0.015f, 0, 0.005f),
         .filter = Filter::HighPass,
         .cutoff = 2500});
}

// A chicken picked up: "buk-buk-bwaak".
void Cluck(ClipSynth& s) {
  Buk(s, 0.0f, 720, 0.06f, 0.7f);
  Buk(s, 0.09f, 760, 0.06f, 0.7f);
  s.Add({.wave = Wave::Saw,
         .start = 0.18f,
         .length = 0.22f,
         .freq = 820,
         .freqEnd = 560,
         .amp = 0.6f,
         .env = Env(0.01f, 0.2f, 0.3f, 0.04f),
         .vibratoHz = 22,
         .vibratoDepth = 0.6f,
         .filter = Filter::BandPass,
         .cutoff = 1700,
         .resonance = 2.5f});
}

// A chicken knocked flying, and a car's thump: a shrill squawk over a dull bump.
void Squawk(ClipSynth& s) {
  s.Add({.length = 0.14f, .freq = 140, .freqEnd = 60, .amp = 0.8f, .env = Env(0.002f, 0.12f, 0, 0.02f)});
  Snap(s, 0.0f, 0.03f, 0.5f, 1800);
  s.Add({.wave = Wave::Saw,
         .start = 0.03f,
         .length = 0.38f,
         .freq = 950,
         .freqEnd = 1500,
         .amp = 0.6f,
         .env = Env(0.01f, 0.35f, 0.2f, 0.05f),
         .vibratoHz = 28,
         .vibratoDepth = 1.2f,
         .filter = Filter::BandPass,
         .cutoff = 2200,
         .resonance = 2});
  s.Add({.wave = Wave::Noise,
         .start = 0.05f,
         .length = 0.3f,
         .freq = kWhite,
         .amp = 0.25f,
         .env = Env(0.01f, 0.25f, 0, 0.05f),
         .tremoloHz = 30,
         .tremoloDepth = 0.8f,
         .filter = Filter::HighPass,
         .cutoff = 3000});
}

// A chicken home: a contented cluck and two bright notes.
void Home(ClipSynth& s) {
  Buk(s, 0.0f, 640, 0.07f, 0.5f);
  const float notes[2][2] = {{0.06f, 1318.5f}, {0.14f, 1975.5f}};
  for (const auto& n : notes) {
    s.Add({.start = n[0], .length = 0.35f, .freq = n[1], .amp = 0.5f, .env = Env(0.002f, 0.3f, 0, 0.05f)});
    s.Add({.start = n[0], .length = 0.2f, .freq = n[1] * 2, .amp = 0.15f, .env = Env(0.002f, 0.15f, 0, 0.04f)});
  }
}

}  // namespace

void RegisterChickenClips(Module& m) {
  m.Clip({"Horn1", 0, kPeak, 1.5f, Horn1});
  m.Clip({"Horn2", 0, kPeak, 1.5f, Horn2});
  m.Clip({"Horn3", 0, kPeak, 1.3f, Horn3});
  m.Clip({"Cluck", 0, kPeak, 1.4f, Cluck});
  m.Clip({"Squawk", 0, kPeak, 1.6f, Squawk});
  m.Clip({"Home", 0, kPeak, 1.2f, Home});
}

}  // namespace pg
