// The air hockey sounds: the clack of a mallet on the puck, the thud of the rim, the goal horn and
// the soft hiss of a serve.
#include "HockeyClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Hit(ClipSynth& s) {
  // A hard plastic clack: a bright snap over a short hollow knock.
  Snap(s, 0, 0.012f, 1.0f, 5200);
  s.Add({.length = 0.07f, .freq = 1250, .freqEnd = 900, .amp = 0.55f, .env = Env(0.0005f, 0.05f, 0, 0.015f)});
  s.Add({.wave = Wave::Triangle, .length = 0.06f, .freq = 420, .freqEnd = 300, .amp = 0.4f,
         .env = Env(0.0005f, 0.045f, 0, 0.01f)});
}

void Wall(ClipSynth& s) {
  // The rim: a dull knock with a little rattle.
  s.Add({.length = 0.12f, .freq = 190, .freqEnd = 120, .amp = 0.9f, .env = Env(0.001f, 0.09f, 0, 0.02f)});
  s.Add({.wave = Wave::Noise, .length = 0.05f, .freq = kWhite, .amp = 0.35f, .env = Env(0.0005f, 0.04f, 0, 0.01f),
         .filter = Filter::BandPass, .cutoff = 900, .resonance = 2.0f});
}

void Goal(ClipSynth& s) {
  // The puck drops into the slot, then a two-note horn and a cheer of noise.
  s.Add({.length = 0.1f, .freq = 300, .freqEnd = 140, .amp = 0.6f, .env = Env(0.001f, 0.08f, 0, 0.02f)});
  for (int k = 0; k < 2; ++k) {
    const float start = 0.12f + float(k) * 0.28f, hz = k == 0 ? 392.0f : 523.25f;
    s.Add({.wave = Wave::Saw, .start = start, .length = k == 0 ? 0.26f : 0.6f, .freq = hz, .amp = 0.5f,
           .env = Env(0.01f, 0, 1, 0.08f), .vibratoHz = 5.5f, .vibratoDepth = 0.12f,
           .filter = Filter::LowPass, .cutoff = 2600});
    s.Add({.wave = Wave::Square, .start = start, .length = k == 0 ? 0.26f : 0.6f, .freq = hz * 1.5f, .amp = 0.18f,
           .env = Env(0.01f, 0, 1, 0.08f), .duty = 0.3f, .filter = Filter::LowPass, .cutoff = 3000});
  }
  s.Add({.wave = Wave::Noise, .start = 0.15f, .length = 0.9f, .freq = kWhite, .amp = 0.25f,
         .env = Env(0.1f, 0.8f, 0, 0.25f), .tremoloHz = 9, .tremoloDepth = 0.4f, .filter = Filter::BandPass,
         .cutoff = 1800, .resonance = 0.8f});
}

void Serve(ClipSynth& s) {
  // Air through the table's holes as the puck is set down.
  s.Add({.wave = Wave::Noise, .length = 0.35f, .freq = kWhite, .amp = 0.5f, .env = Env(0.05f, 0.3f, 0, 0.1f),
         .filter = Filter::HighPass, .cutoff = 3000, .cutoffEnd = 5000});
  s.Add({.length = 0.06f, .freq = 700, .freqEnd = 500, .amp = 0.3f, .env = Env(0.001f, 0.05f, 0, 0.01f)});
}

}  // namespace

void RegisterHockeyClips(Module& m) {
  m.Clip({"Hit", 0, kPeak, 2.0f, Hit});
  m.Clip({"Wall", 0, kPeak, 1.5f, Wall});
  m.Clip({"Goal", 0, kPeak, 1.5f, Goal});
  m.Clip({"Serve", 0, 0.55f, 1.0f, Serve});  // soft: the table breathing out
}

}  // namespace pg
