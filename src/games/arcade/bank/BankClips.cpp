// The bank robbery's sounds: coins and the till, and the thumps of the traffic.
#include "BankClips.h"

namespace pg {
using namespace eng;

namespace {

constexpr float kPeak = 0.8f;

// One coin's ring: a bright partial pair that dies away fast.
void Coin(ClipSynth& s, float start, float hz, float amp) {
  s.Add({.start = start, .length = 0.12f, .freq = hz, .amp = amp, .env = Env(0.001f, 0.1f, 0, 0.02f)});
  s.Add({.start = start, .length = 0.08f, .freq = hz * 2.76f, .amp = amp * 0.4f, .env = Env(0.001f, 0.06f, 0, 0.02f)});
}

// A bag swept up: a jingle of coins in cloth.
void Grab(ClipSynth& s) {
  s.Add({.wave = Wave::Noise,
         .length = 0.12f,
         .freq = kWhite,
         .amp = 0.4f,
         .env = Env(0.005f, 0.1f, 0, 0.02f),
         .filter = Filter::BandPass,
         .cutoff = 900,
         .resonance = 1.2f});
  for (int i = 0; i < 7; ++i) Coin(s, 0.02f + s.Random(0.0f, 0.18f), s.Random(2600, 4200), s.Random(0.2f, 0.4f));
}

// A bag home: the till's bell and drawer.
void Cash(ClipSynth& s) {
  Snap(s, 0.0f, 0.02f, 0.5f, 3000);
  s.Add({.wave = Wave::Noise,
         .start = 0.02f,
         .length = 0.1f,
         .freq = kWhite,
         .amp = 0.35f,
         .env = Env(0.002f, 0.08f, 0, 0.02f),
         .filter = Filter::LowPass,
         .cutoff = 1500});
  for (float hz : {2093.0f, 2637.0f}) {
    s.Add({.start = 0.08f, .length = 0.6f, .freq = hz, .amp = 0.45f, .env = Env(0.001f, 0.55f, 0, 0.05f)});
    s.Add({.start = 0.08f, .length = 0.4f, .freq = hz * 2.4f, .amp = 0.15f, .env = Env(0.001f, 0.35f, 0, 0.05f)});
  }
}

// A walker bowled over: a dull body thump and a winded "oof".
void Thump(ClipSynth& s) {
  s.Add({.length = 0.18f, .freq = 130, .freqEnd = 55, .amp = 0.9f, .env = Env(0.002f, 0.15f, 0, 0.03f)});
  Snap(s, 0.0f, 0.03f, 0.5f, 1200);
  s.Add({.wave = Wave::Saw,
         .start = 0.06f,
         .length = 0.22f,
         .freq = 260,
         .freqEnd = 170,
         .amp = 0.35f,
         .env = Env(0.01f, 0.2f, 0, 0.03f),
         .filter = Filter::BandPass,
         .cutoff = 800,
         .resonance = 2});
}

// A bag knocked open by a car: the thump, and coins scattering over the road.
void Crash(ClipSynth& s) {
  Thump(s);
  for (int i = 0; i < 12; ++i) {
    float u = s.Random(0.0f, 1.0f);
    Coin(s, 0.08f + 0.5f * u * u, s.Random(2200, 4500), s.Random(0.15f, 0.35f) * (1 - u * 0.5f));
  }
}

}  // namespace

void RegisterBankClips(Module& m) {
  m.Clip({"Grab", 0, kPeak, 1.3f, Grab});
  m.Clip({"Cash", 0, kPeak, 1.2f, Cash});
  m.Clip({"Thump", 0, kPeak, 1.5f, Thump});
  m.Clip({"Crash", 0, kPeak, 1.4f, Crash});
}

}  // namespace pg
