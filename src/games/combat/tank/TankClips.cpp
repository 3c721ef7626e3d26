// The tank sounds: the diesel loop, the laser zap, the bonus jingles (laser, shield, shrink), the
// plane's propeller loop and the bonus box landing. Shots, hits and explosions are the shared ones.
#include "TankClips.h"

namespace pg {
using namespace eng;

namespace {

// Handed to all seven registrations at the end, so one change here moves the level of the whole
// set together.
constexpr float kPeak = 0.8f;

void Engine(ClipSynth& s) {
  // A one-second loop of a low, lumpy diesel: every tone runs 1.1 s with 0.1 s fades, so the
  // overhang crossfades into the start, and every frequency is a whole number of hertz.
  const Envelope loop = Env(0.1f, 0, 1, 0.1f);
  // The 11 Hz tremolo fits 11 whole beats into the one-second loop, and 55 Hz is five cycles to a
  // beat, so the lump falls at the same point of the wave each time. The length is the 1 s loop
  // plus the 0.1 s fade; all three numbers have to change together.
  s.Add({.wave = Wave::Square,
         .length = 1.1f,
         .freq = 55,
         .amp = 0.55f,
         .env = loop,
         .duty = 0.25f,
         .tremoloHz = 11,
         .tremoloDepth = 0.55f,
         .filter = Filter::LowPass,
         .cutoff = 700,
         .resonance = 2.5f});
  // One octave above the square (110 against 55 Hz), so it thickens the tone without beating
  // against it.
  s.Add({.wave = Wave::Saw,
         .length = 1.1f,
         .freq = 110,
         .amp = 0.18f,
         .env = loop,
         .filter = Filter::LowPass,
         .cutoff = 600});
  // 41 Hz is not in tune with 55 Hz: the two beat 14 times a second, which roughens the sound, yet
  // both complete whole cycles in the one-second loop.
  s.Add({.length = 1.1f, .freq = 41, .amp = 0.35f, .env = loop, .tremoloHz = 11, .tremoloDepth = 0.3f});
  // The rattle of the tracks.
  s.Add({.wave = Wave::Noise,
         .length = 1.1f,
         .freq = 6000,
         .amp = 0.22f,
         .env = loop,
         .tremoloHz = 22,
         .tremoloDepth = 0.8f,
         .filter = Filter::BandPass,
         .cutoff = 2200,
         .resonance = 1.2f});
}

// Three falling sweeps start together and last 0.22, 0.18 and 0.25 s, so the last one, with its
// fast vibrato, forms the tail.
void Laser(ClipSynth& s) {
  s.Add({.wave = Wave::Saw,
         .length = 0.22f,
         .freq = 2400,
         .freqEnd = 320,
         .amp = 0.6f,
         .env = Env(0.002f, 0.18f, 0, 0.03f),
         .filter = Filter::LowPass,
         .cutoff = 5000,
         .cutoffEnd = 1200});
  // Starts below the saw and ends above it (1800 to 600 Hz against 2400 to 320), so the two sweeps
  // cross on the way down instead of moving in parallel.
  s.Add({.wave = Wave::Square,
         .length = 0.18f,
         .freq = 1800,
         .freqEnd = 600,
         .amp = 0.25f,
         .env = Env(0.001f, 0.15f, 0, 0.02f),
         .duty = 0.2f});
  s.Add({.length = 0.25f,
         .freq = 880,
         .freqEnd = 220,
         .amp = 0.3f,
         .env = Env(0.002f, 0.2f, 0, 0.04f),
         .vibratoHz = 40,
         .vibratoDepth = 1.5f});
}

void Jingle(ClipSynth& s, const float* notes, int n, Wave wave, float step) {
  for (int i = 0; i < n; ++i)
    s.Add({.wave = wave,
           .start = step * float(i),
           .length = step * 1.6f,
           .freq = ClipSynth::MidiHz(notes[i]),
           .amp = 0.45f,
           .env = Env(0.004f, step * 1.4f, 0.2f, 0.05f),
           .duty = 0.35f});
}

void LaserBonus(ClipSynth& s) {
  // Climbs by 7, 5 and 7 semitones: two octave-apart pairs of a root and its fifth.
  const float up[] = {72, 79, 84, 91};
  Jingle(s, up, 4, Wave::Square, 0.06f);
  // Comes in at 0.2 s, just after the last note has started at 0.18 s, and carries on to 0.5 s,
  // well past that note's end at about 0.28 s.
  s.Add({.wave = Wave::Saw,
         .start = 0.2f,
         .length = 0.3f,
         .freq = 600,
         .freqEnd = 2400,
         .amp = 0.25f,
         .env = Env(0.01f, 0.25f, 0, 0.05f),
         .filter = Filter::LowPass,
         .cutoff = 4000});
}

void ShieldOn(ClipSynth& s) {
  // A rising shimmer: a sweep with fast vibrato over a soft chord.
  s.Add({.wave = Wave::Triangle,
         .length = 0.5f,
         .freq = 330,
         .freqEnd = 1320,
         .amp = 0.5f,
         .env = Env(0.02f, 0.4f, 0.3f, 0.1f),
         .vibratoHz = 18,
         .vibratoDepth = 0.6f});
  // A major triad (steps of 4 and 3 semitones). Each note has amplitude 0.18, so the three add up
  // to about the sweep's 0.5; they end at 0.57 s, a little after it.
  for (float n : {76.0f, 80.0f, 83.0f})
    s.Add({.start = 0.12f,
           .length = 0.45f,
           .freq = ClipSynth::MidiHz(n),
           .amp = 0.18f,
           .env = Env(0.05f, 0.35f, 0.2f, 0.1f),
           .tremoloHz = 14,
           .tremoloDepth = 0.4f});
}

void Toy(ClipSynth& s) {
  // Shrinking: a squeaky falling boing.
  s.Add({.wave = Wave::Square,
         .length = 0.45f,
         .freq = 1400,
         .freqEnd = 260,
         .amp = 0.4f,
         .env = Env(0.003f, 0.4f, 0, 0.05f),
         .duty = 0.3f,
         .vibratoHz = 12,
         .vibratoDepth = 2.0f,
         .filter = Filter::LowPass,
         .cutoff = 3000});
  // A softer echo of the same fall, 0.05 s late and lower, finished at 0.4 s, before the square
  // ends.
  s.Add({.wave = Wave::Triangle,
         .start = 0.05f,
         .length = 0.35f,
         .freq = 900,
         .freqEnd = 180,
         .amp = 0.3f,
         .env = Env(0.003f, 0.3f, 0, 0.05f)});
}

void Plane(ClipSynth& s) {
  // A two-second loop: a buzzing propeller whose beat wobbles.
  const Envelope loop = Env(0.15f, 0, 1, 0.15f);
  // The length is the two-second loop plus its 0.15 s fade, and 24 Hz gives 48 whole beats per
  // loop, so the blades keep their rhythm across the seam.
  s.Add({.wave = Wave::Saw,
         .length = 2.15f,
         .freq = 96,
         .amp = 0.4f,
         .env = loop,
         .tremoloHz = 24,
         .tremoloDepth = 0.6f,
         .filter = Filter::LowPass,
         .cutoff = 1400,
         .resonance = 1.5f});
  // One hertz above the saw's 96, so the two drift in and out once a second. That is the wobble,
  // and two full turns of it fit the loop.
  s.Add({.wave = Wave::Square,
         .length = 2.15f,
         .freq = 97,
         .amp = 0.2f,
         .env = loop,
         .duty = 0.4f,
         .filter = Filter::LowPass,
         .cutoff = 900});
  // Wind noise, pulsed at the saw's 24 Hz so that it chops together with the blades.
  s.Add({.wave = Wave::Noise,
         .length = 2.15f,
         .freq = 8000,
         .amp = 0.12f,
         .env = loop,
         .tremoloHz = 24,
         .tremoloDepth = 0.7f,
         .filter = Filter::BandPass,
         .cutoff = 1600});
}

void BoxLand(ClipSynth& s) {
  s.Add({.length = 0.14f, .freq = 160, .freqEnd = 70, .amp = 0.7f, .env = Env(0.002f, 0.12f, 0, 0.02f)});
  Snap(s, 0.0f, 0.02f, 0.5f, 1800);
  const float pop[] = {84, 88};
  // The pops start at 0.08 and 0.13 s. The first begins while the 0.14 s thud is still sounding,
  // which ties the landing and the pops into one sound.
  for (int i = 0; i < 2; ++i)
    s.Add({.wave = Wave::Triangle,
           .start = 0.08f + 0.05f * float(i),
           .length = 0.1f,
           .freq = ClipSynth::MidiHz(pop[i]),
           .amp = 0.25f,
           .env = Env(0.002f, 0.08f, 0, 0.02f)});
}

}  // namespace

// The second value of each entry is the loop length in seconds, 0 for a sound played once. For
// Engine and Plane it must stay shorter than the layers by exactly their fade (1.0 against 1.1 s,
// 2.0 against 2.15 s), or the crossfade at the seam no longer fits.
void RegisterTankClips(Module& m) {
  m.Clip({"Engine", 1.0f, kPeak, 1.0f, Engine});
  m.Clip({"Laser", 0, kPeak, 1.0f, Laser});
  m.Clip({"LaserBonus", 0, kPeak, 1.0f, LaserBonus});
  m.Clip({"ShieldOn", 0, kPeak, 1.0f, ShieldOn});
  m.Clip({"Toy", 0, kPeak, 1.0f, Toy});
  m.Clip({"Plane", 2.0f, kPeak, 1.0f, Plane});
  m.Clip({"BoxLand", 0, kPeak, 1.5f, BoxLand});
}

}  // namespace pg
