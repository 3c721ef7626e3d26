// Slingshot and sea sounds, synthesised: a creaking stretch, a twang with a whoosh, a wooden
// clack when a ball drops into the pouch, and a gurgling sink.
#include "SeaClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Rope(ClipSynth& s) {
  // Rubber pulled taut: a rising, rough tone with a creak in it.
  s.Add({.wave = Wave::Saw,
         .length = 0.32f,
         .freq = 90,
         .freqEnd = 230,
         .amp = 0.35f,
         .env = Env(0.03f, 0, 1, 0.08f),
         .vibratoHz = 28,
         .vibratoDepth = 0.6f,
         .filter = Filter::LowPass,
         .cutoff = 600,
         .cutoffEnd = 1800});
  for (int i = 0; i < 5; ++i) Snap(s, 0.04f + 0.05f * float(i), 0.012f, 0.25f, 1400 + 200 * float(i));
}

// The band snaps forward (`pitch` varies the two shots) and the ball whooshes off.
void Shot(ClipSynth& s, float pitch) {
  s.Add({.wave = Wave::Triangle,
         .length = 0.22f,
         .freq = 260 * pitch,
         .freqEnd = 120 * pitch,
         .amp = 0.8f,
         .env = Env(0.001f, 0.16f, 0, 0.05f),
         .vibratoHz = 35,
         .vibratoDepth = 1.2f});
  s.Add({.wave = Wave::Noise,
         .start = 0.01f,
         .length = 0.3f,
         .freq = kWhite,
         .amp = 0.5f,
         .env = Env(0.01f, 0.25f, 0, 0.05f),
         .filter = Filter::BandPass,
         .cutoff = 2500 * pitch,
         .cutoffEnd = 700,
         .resonance = 1.2f});
  s.Add({.length = 0.08f, .freq = 120, .freqEnd = 50, .amp = 0.6f, .env = Env(0.001f, 0.06f, 0, 0.02f)});
}
void Shot1(ClipSynth& s) { Shot(s, 1.0f); }
void Shot2(ClipSynth& s) { Shot(s, 1.18f); }

void Reload(ClipSynth& s) {
  // Wood on wood, twice.
  for (float at : {0.0f, 0.09f}) {
    s.Add({.start = at,
           .length = 0.06f,
           .freq = 820 - at * 900,
           .freqEnd = 500,
           .amp = 0.6f,
           .env = Env(0.001f, 0.05f, 0, 0.01f)});
    Snap(s, at, 0.01f, 0.5f, 3000);
  }
}

void Sink(ClipSynth& s) {
  // A creaking groan and a long gurgle of bubbles.
  s.Add({.wave = Wave::Saw,
         .length = 0.7f,
         .freq = 140,
         .freqEnd = 60,
         .amp = 0.3f,
         .env = Env(0.05f, 0.5f, 0, 0.15f),
         .vibratoHz = 9,
         .vibratoDepth = 1.0f,
         .filter = Filter::LowPass,
         .cutoff = 900,
         .cutoffEnd = 300});
  for (int i = 0; i < 16; ++i) {
    float at = s.Random(0.1f, 1.1f), hz = s.Random(180, 420);
    s.Add({.start = at,
           .length = s.Random(0.04f, 0.08f),
           .freq = hz,
           .freqEnd = hz * 2.2f,
           .amp = s.Random(0.15f, 0.35f),
           .env = Env(0.002f, 0.05f, 0, 0.01f)});
  }
}

}  // namespace

void RegisterSeaClips(Module& m) {
  m.Clip({"Rope", 0, kPeak, 1.5f, Rope});
  m.Clip({"Shot1", 0, kPeak, 1.8f, Shot1});
  m.Clip({"Shot2", 0, kPeak, 1.8f, Shot2});
  m.Clip({"Reload", 0, kPeak * 0.7f, 1.5f, Reload});
  m.Clip({"Sink", 0, kPeak, 1.6f, Sink});
}

}  // namespace pg
