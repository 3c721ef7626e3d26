// The run's sounds: springy flips, a zippy dash, a crunchy pop when a runner is out, a bright chime
// at the finish.
#include "RunClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

// A rubbery "bwip": a square sweep with a sine under it, rising (up) or falling.
void Sweep(ClipSynth& s, float from, float to) {
  s.Add({.wave = Wave::Square,
         .length = 0.16f,
         .freq = from,
         .freqEnd = to,
         .amp = 0.35f,
         .env = Env(0.004f, 0.12f, 0, 0.03f),
         .duty = 0.25f,
         .filter = Filter::LowPass,
         .cutoff = 2600,
         .cutoffEnd = 1400});
  s.Add({.length = 0.18f, .freq = from * 0.5f, .freqEnd = to * 0.5f, .amp = 0.6f, .env = Env(0.003f, 0.14f, 0, 0.04f)});
  s.Add({.wave = Wave::Noise,
         .length = 0.08f,
         .freq = kWhite,
         .amp = 0.15f,
         .env = Env(0.001f, 0.06f, 0, 0.02f),
         .filter = Filter::HighPass,
         .cutoff = 3000});
}

void FlipUp(ClipSynth& s) { Sweep(s, 300, 900); }
void FlipDown(ClipSynth& s) { Sweep(s, 850, 280); }

void Dash(ClipSynth& s) {
  // A rising zap with a rushing whoosh behind it.
  s.Add({.wave = Wave::Saw,
         .length = 0.35f,
         .freq = 220,
         .freqEnd = 1300,
         .amp = 0.4f,
         .env = Env(0.005f, 0.3f, 0, 0.05f),
         .vibratoHz = 30,
         .vibratoDepth = 0.6f,
         .filter = Filter::LowPass,
         .cutoff = 1800,
         .cutoffEnd = 5000});
  s.Add({.wave = Wave::Noise,
         .length = 0.4f,
         .freq = kWhite,
         .amp = 0.45f,
         .env = Env(0.02f, 0.3f, 0, 0.08f),
         .filter = Filter::BandPass,
         .cutoff = 800,
         .cutoffEnd = 4000,
         .resonance = 1.5f});
}

void Out(ClipSynth& s) {
  // A crunchy pop and a sad falling blip.
  Snap(s, 0, 0.03f, 1.0f, 2200);
  s.Add({.wave = Wave::Noise,
         .length = 0.18f,
         .freq = 9000,
         .amp = 0.6f,
         .env = Env(0.001f, 0.15f, 0, 0.03f),
         .filter = Filter::LowPass,
         .cutoff = 3000,
         .cutoffEnd = 500});
  s.Add({.length = 0.12f, .freq = 180, .freqEnd = 60, .amp = 0.7f, .env = Env(0.001f, 0.1f, 0, 0.02f)});
  s.Add({.wave = Wave::Square,
         .start = 0.08f,
         .length = 0.35f,
         .freq = 620,
         .freqEnd = 160,
         .amp = 0.22f,
         .env = Env(0.005f, 0.3f, 0, 0.05f),
         .duty = 0.4f,
         .vibratoHz = 9,
         .vibratoDepth = 0.8f,
         .filter = Filter::LowPass,
         .cutoff = 1800});
}

void Finish(ClipSynth& s) {
  // A quick major arpeggio with a sparkle on top.
  const char* notes[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) {
    float t = float(i) * 0.07f;
    float hz = ClipSynth::MidiHz(float(ClipSynth::NoteNumber(notes[i])));
    s.Add({.wave = Wave::Triangle,
           .start = t,
           .length = 0.4f,
           .freq = hz,
           .amp = 0.45f,
           .env = Env(0.003f, 0.35f, 0, 0.05f)});
    s.Add({.start = t, .length = 0.25f, .freq = hz * 2, .amp = 0.15f, .env = Env(0.002f, 0.2f, 0, 0.04f)});
  }
  for (int i = 0; i < 8; ++i)
    s.Add({.start = 0.2f + s.Random(0, 0.3f),
           .length = 0.08f,
           .freq = s.Random(3000, 6000),
           .amp = 0.08f,
           .env = Env(0.001f, 0.06f, 0, 0.02f)});
}

}  // namespace

void RegisterRunClips(Module& m) {
  m.Clip({"FlipUp", 0, kPeak, 1.0f, FlipUp});
  m.Clip({"FlipDown", 0, kPeak, 1.0f, FlipDown});
  m.Clip({"Dash", 0, kPeak, 1.0f, Dash});
  m.Clip({"Out", 0, kPeak, 1.3f, Out});
  m.Clip({"Finish", 0, kPeak, 1.0f, Finish});
}

}  // namespace pg
