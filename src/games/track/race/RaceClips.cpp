// The race sounds: the engine hum loop.
#include "RaceClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

void Engine(ClipSynth& s) {
  // A one-second loop. Every tone lasts 1.1 s and fades in and out over 0.1 s, so the overhang that
  // wraps round crossfades into the start; every frequency is a whole number of hertz, so the
  // periodic parts line up exactly.
  const Envelope loopEnv = Env(0.1f, 0, 1, 0.1f);
  // A resonant pulse gives the growl small speakers can carry; the sine underneath gives weight.
  s.Add({.wave = Wave::Square,
         .length = 1.1f,
         .freq = 90,
         .amp = 0.5f,
         .env = loopEnv,
         .duty = 0.3f,
         .tremoloHz = 15,
         .tremoloDepth = 0.3f,
         .filter = Filter::LowPass,
         .cutoff = 1500,
         .resonance = 2.0f});
  s.Add({.wave = Wave::Saw,
         .length = 1.1f,
         .freq = 180,
         .amp = 0.2f,
         .env = loopEnv,
         .filter = Filter::LowPass,
         .cutoff = 1200});
  s.Add({.length = 1.1f, .freq = 90, .amp = 0.3f, .env = loopEnv});
  s.Add({.length = 1.1f, .freq = 45, .amp = 0.2f, .env = loopEnv});
  s.Add({.wave = Wave::Noise,
         .length = 1.1f,
         .freq = 3000,
         .amp = 0.25f,
         .env = loopEnv,
         .tremoloHz = 30,
         .tremoloDepth = 0.5f,
         .filter = Filter::LowPass,
         .cutoff = 900});
}

}  // namespace

void RegisterRaceClips(Module& m) { m.Clip({"Engine", 1.0f, kPeak, 1.0f, Engine}); }

}  // namespace pg
