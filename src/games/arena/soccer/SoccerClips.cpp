// The soccer sounds: a boot meeting the ball, and the crowd roaring with an air horn at a goal.
#include "SoccerClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

// A leather thump: a short low body, the slap of the boot, and the ball's hollow ring.
void Kick(ClipSynth& s, float body, float ring) {
  s.Add({.length = 0.09f, .freq = body, .freqEnd = body * 0.5f, .amp = 1.0f, .env = Env(0.001f, 0.07f, 0, 0.02f)});
  s.Add({.wave = Wave::Noise,
         .length = 0.04f,
         .freq = kWhite,
         .amp = 0.7f,
         .env = Env(0.0005f, 0.025f, 0, 0.01f),
         .filter = Filter::BandPass,
         .cutoff = 1800,
         .cutoffEnd = 900,
         .resonance = 1.2f});
  s.Add({.wave = Wave::Triangle,
         .length = 0.12f,
         .freq = ring,
         .freqEnd = ring * 0.92f,
         .amp = 0.25f,
         .env = Env(0.001f, 0.1f, 0, 0.02f)});
}
void Kick1(ClipSynth& s) { Kick(s, 140, 520); }
void Kick2(ClipSynth& s) { Kick(s, 165, 610); }

void Goal(ClipSynth& s) {
  // The crowd: a wide band of noise swelling up and rolling on, with voices wobbling in it.
  s.Add({.wave = Wave::Noise,
         .length = 2.4f,
         .freq = kWhite,
         .amp = 0.8f,
         .env = Env(0.25f, 2.0f, 0.35f, 0.6f),
         .tremoloHz = 3.5f,
         .tremoloDepth = 0.25f,
         .filter = Filter::BandPass,
         .cutoff = 900,
         .cutoffEnd = 1300,
         .resonance = 0.6f});
  for (int i = 0; i < 14; ++i) {
    float start = s.Random(0.05f, 0.6f);
    float hz = s.Random(220, 520);
    s.Add({.wave = Wave::Saw,
           .start = start,
           .length = s.Random(0.9f, 1.6f),
           .freq = hz,
           .freqEnd = hz * s.Random(1.05f, 1.25f),
           .amp = 0.08f,
           .env = Env(0.15f, 1.0f, 0.3f, 0.3f),
           .vibratoHz = s.Random(4, 7),
           .vibratoDepth = 0.6f,
           .filter = Filter::LowPass,
           .cutoff = 1400});
  }
  // The air horn: two blasts of a brassy chord.
  for (float start : {0.0f, 0.42f}) {
    for (float hz : {349.2f, 440.0f, 523.3f}) {
      s.Add({.wave = Wave::Saw,
             .start = start,
             .length = start > 0 ? 0.7f : 0.32f,
             .freq = hz,
             .amp = 0.22f,
             .env = Env(0.02f, 0, 1, 0.08f),
             .filter = Filter::LowPass,
             .cutoff = 2600});
    }
  }
}

}  // namespace

void RegisterSoccerClips(Module& m) {
  m.Clip({"Kick1", 0, kPeak, 1.5f, Kick1});
  m.Clip({"Kick2", 0, kPeak, 1.5f, Kick2});
  m.Clip({"Goal", 0, kPeak, 1.2f, Goal});
}

}  // namespace pg
