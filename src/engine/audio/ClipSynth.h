#pragma once
// A small synthesiser that renders tones into one clip buffer: modules write their clip recipes
// with it (see ClipRecipes.h).

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// Attack and release are linear ramps in seconds; decay is the time the level takes to fall 60 dB
// from 1 towards `sustain` (0 = stays at 1). Release always ends the tone at zero.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.0f;
  float sustain = 0.0f;
  float release = 0.01f;
  bool operator==(const Envelope&) const = default;
};

// One sound event: an oscillator with pitch sweep, envelope, vibrato, tremolo and a filter.
struct Tone {
  Wave wave = Wave::Sine;
  float start = 0.0f;    // s from the clip start
  float length = 0.1f;   // s, release included
  float freq = 440.0f;   // Hz at the start; for noise, the rate new random values arrive
  float freqEnd = 0.0f;  // Hz at the end, exponential sweep; 0 = no sweep
  float amp = 1.0f;
  Envelope env;
  float duty = 0.5f;          // square only: share of the period spent high
  float vibratoHz = 0.0f;     // pitch wobble rate
  float vibratoDepth = 0.0f;  // semitones
  float tremoloHz = 0.0f;     // loudness wobble rate
  float tremoloDepth = 0.0f;  // 0..1
  Filter filter = Filter::None;
  float cutoff = 1000.0f;  // Hz at the start
  float cutoffEnd = 0.0f;  // Hz at the end, exponential sweep; 0 = no sweep
  float resonance = 0.7f;  // filter Q
  bool operator==(const Tone&) const = default;
};

class ClipSynth {
 public:
  // loopSeconds > 0 makes a loop of exactly that length: tones running past the end wrap round to
  // the start. Otherwise the clip grows to hold every tone.
  explicit ClipSynth(int sampleRate = 44100, float loopSeconds = 0.0f, uint32_t seed = 1);
  // Starts a new clip, keeping the memory of the last one warm for reuse.
  void Reset(float loopSeconds, uint32_t seed);

  void Add(const Tone& tone);
  // Deterministic draws for scattering grains (ice, crackle, bubbles).
  float Random(float lo, float hi);
  // A note of the equal-tempered scale, 69 = A4 = 440 Hz.
  static float MidiHz(float note);
  // Note name like "C4", "F#5", "Bb3" to a MIDI number; -1 when unreadable.
  static int NoteNumber(const std::string& name);

  int SampleRate() const { return rate_; }
  float Seconds() const { return static_cast<float>(buffer_.size()) / static_cast<float>(rate_); }
  const std::vector<float>& Samples() const { return buffer_; }

  // Scales so the largest magnitude is `peak` (silence stays silence).
  void Normalize(float peak);
  // Soft saturation: drive 1 leaves the sound as it is, higher values squash the peaks.
  void Saturate(float drive);
  // Copies the finished clip out; the synth is then ready for Reset.
  AudioClip Take(std::string name);

 private:
  // A tone as rendered once from time 0, kept in the arena so repeats are copies.
  struct Rendered {
    Tone tone;  // start 0
    size_t offset;
    size_t count;
  };

  int rate_;
  bool wrap_ = false;
  uint32_t rng_ = 1;
  // Both keep their capacity across Reset: fresh pages cost more than the synthesis itself.
  std::vector<float> buffer_;
  std::vector<float> arena_;
  std::vector<Rendered> rendered_;
};

// A noise "frequency" above the sample rate: a new random value every sample.
inline constexpr float kWhite = 48000.0f;

inline Envelope Env(float attack, float decay, float sustain, float release) {
  return Envelope{attack, decay, sustain, release};
}

// A short bright snap of noise: the attack of cracks, shots and hits.
void Snap(ClipSynth& s, float start, float length, float amp, float cutoff);

}  // namespace eng
