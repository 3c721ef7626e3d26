// The bumper-car sounds: steel balls clanking off the boards, a rubbery bump off a car, a ball
// dropping into a goal, and the chime of a new ball.
#include "BumperClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

// A steel ring: a few inharmonic partials that die away, over a short tick.
void Clank(ClipSynth& s, float hz, float ring) {
  Snap(s, 0, 0.006f, 0.6f, 4000);
  const float partials[4][2] = {{1.0f, 0.6f}, {2.76f, 0.35f}, {5.4f, 0.2f}, {8.93f, 0.1f}};
  for (const auto& pr : partials)
    s.Add({.length = ring,
           .freq = hz * pr[0],
           .amp = pr[1],
           .env = Env(0.0005f, ring * (1.1f - pr[0] * 0.08f), 0, ring * 0.1f)});
}
void Clank1(ClipSynth& s) { Clank(s, 820, 0.22f); }
void Clank2(ClipSynth& s) { Clank(s, 1040, 0.18f); }

void Bump(ClipSynth& s) {
  // Rubber: a dull thud with a springy wobble, and the ball's ping on top.
  s.Add({.length = 0.16f, .freq = 150, .freqEnd = 80, .amp = 0.9f, .env = Env(0.002f, 0.12f, 0, 0.03f)});
  s.Add({.length = 0.14f,
         .freq = 420,
         .freqEnd = 260,
         .amp = 0.5f,
         .env = Env(0.003f, 0.1f, 0, 0.03f),
         .vibratoHz = 18,
         .vibratoDepth = 1.2f});
  Clank(s, 1300, 0.1f);
}

void Drop(ClipSynth& s, float hz) {
  // Into the pit: a falling whistle and a hollow clunk at the bottom.
  s.Add({.wave = Wave::Triangle,
         .length = 0.3f,
         .freq = hz,
         .freqEnd = hz * 0.35f,
         .amp = 0.5f,
         .env = Env(0.005f, 0, 1, 0.05f)});
  s.Add({.start = 0.28f, .length = 0.18f, .freq = 120, .freqEnd = 60, .amp = 0.9f, .env = Env(0.002f, 0.14f, 0, 0.03f)});
  s.Add({.wave = Wave::Noise,
         .start = 0.28f,
         .length = 0.12f,
         .freq = kWhite,
         .amp = 0.4f,
         .env = Env(0.001f, 0.08f, 0, 0.03f),
         .filter = Filter::LowPass,
         .cutoff = 900});
}
void Drop1(ClipSynth& s) { Drop(s, 900); }
void Drop2(ClipSynth& s) { Drop(s, 1100); }

void Spawn(ClipSynth& s) {
  // Two quick rising blips: a ball comes into play.
  for (int i = 0; i < 2; ++i)
    s.Add({.wave = Wave::Square,
           .start = 0.07f * float(i),
           .length = 0.08f,
           .freq = i ? 1175.0f : 880.0f,
           .freqEnd = i ? 1400.0f : 1050.0f,
           .amp = 0.35f,
           .env = Env(0.002f, 0.06f, 0.2f, 0.02f),
           .duty = 0.3f,
           .filter = Filter::LowPass,
           .cutoff = 5000});
}

}  // namespace

void RegisterBumperClips(Module& m) {
  m.Clip({"Clank1", 0, kPeak, 1.2f, Clank1});
  m.Clip({"Clank2", 0, kPeak, 1.2f, Clank2});
  m.Clip({"Bump", 0, kPeak, 1.4f, Bump});
  m.Clip({"Drop1", 0, kPeak, 1.0f, Drop1});
  m.Clip({"Drop2", 0, kPeak, 1.0f, Drop2});
  m.Clip({"Spawn", 0, kPeak, 1.0f, Spawn});
}

}  // namespace pg
