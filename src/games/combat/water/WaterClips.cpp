// Things falling into water: a hiss of spray over a low thump, then a few bubbles, in three sizes.
#include "WaterClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.75f;

void Bubble(ClipSynth& s, float start, float hz, float amp) {
  s.Add({.start = start,
         .length = s.Random(0.03f, 0.06f),
         .freq = hz,
         .freqEnd = hz * 2.4f,
         .amp = amp,
         .env = Env(0.002f, 0.04f, 0, 0.01f)});
}

// `body` scales the length and lowers the thump: small drops hiss, big bodies boom.
void Entry(ClipSynth& s, float body, int bubbles) {
  s.Add({.wave = Wave::Noise,
         .length = 0.25f + 0.3f * body,
         .freq = kWhite,
         .amp = 0.9f,
         .env = Env(0.002f, 0.18f + 0.25f * body, 0, 0.06f),
         .filter = Filter::LowPass,
         .cutoff = 8000 - 2500 * body,
         .cutoffEnd = 700});
  s.Add({.length = 0.1f + 0.08f * body,
         .freq = 240 - 110 * body,
         .freqEnd = 70,
         .amp = 0.35f + 0.35f * body,
         .env = Env(0.002f, 0.09f + 0.06f * body, 0, 0.02f)});
  for (int i = 0; i < bubbles; ++i)
    Bubble(s, s.Random(0.06f, 0.45f + 0.2f * body), s.Random(380, 900), s.Random(0.1f, 0.25f));
}

void Splash1(ClipSynth& s) { Entry(s, 0.2f, 4); }
void Splash2(ClipSynth& s) { Entry(s, 0.5f, 6); }
void Splash3(ClipSynth& s) { Entry(s, 0.9f, 8); }

}  // namespace

void RegisterWaterClips(Module& m) {
  m.Clip({"Splash1", 0, kPeak, 2.2f, Splash1});
  m.Clip({"Splash2", 0, kPeak, 2.2f, Splash2});
  m.Clip({"Splash3", 0, kPeak, 2.2f, Splash3});
}

}  // namespace pg
