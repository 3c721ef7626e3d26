#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {
namespace {

// Sine of a phase in cycles [0, 1): a refined parabola, within 0.1% of sin and several times
// cheaper, which keeps the whole builtin set well inside its start-up budget.
inline float FastSin(float phase) {
  float x = phase * 2.0f - 1.0f;  // -1..1 maps to -pi..pi
  float y = -4.0f * x + 4.0f * x * std::fabs(x);
  return 0.225f * (y * std::fabs(y) - y) + y;
}

// Smooths the jump of a naive square or saw edge over one sample each side, to tame aliasing.
// Branch-free so that whole blocks of it vectorise.
inline float PolyBlep(float t, float dt, float invDt) {
  const float a = t * invDt;
  const float b = (t - 1.0f) * invDt;
  float r = t < dt ? a + a - a * a - 1.0f : 0.0f;
  r = t > 1.0f - dt ? b * b + b + b + 1.0f : r;
  return r;
}

inline uint32_t NextRandom(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// Trapezoidal state-variable filter: stays stable while its cutoff sweeps.
class SweptFilter {
 public:
  SweptFilter(Filter mode, float q) : mode_(mode), k_(1.0f / std::max(q, 0.05f)) {}
  void SetCutoff(float hz, float rate) {
    hz = std::clamp(hz, 10.0f, rate * 0.45f);
    float g = std::tan(3.14159265f * hz / rate);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  // Filters a block in place; the mode is chosen once per block, not per sample.
  void ProcessBlock(float* x, int count) {
    switch (mode_) {
      case Filter::LowPass:
        for (int k = 0; k < count; ++k) x[k] = Step(x[k]).low;
        break;
      case Filter::HighPass:
        for (int k = 0; k < count; ++k) {
          const Outputs o = Step(x[k]);
          x[k] = x[k] - k_ * o.band - o.low;
        }
        break;
      case Filter::BandPass:
        for (int k = 0; k < count; ++k) x[k] = Step(x[k]).band;
        break;
      case Filter::None:
        break;
    }
  }

 private:
  struct Outputs {
    float low, band;
  };
  Outputs Step(float v0) {
    const float v3 = v0 - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1};
  }

  Filter mode_;
  float k_;
  float a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

}  // namespace

ClipSynth::ClipSynth(int sampleRate, float loopSeconds, uint32_t seed) : rate_(sampleRate) {
  assert(sampleRate > 0);
  Reset(loopSeconds, seed);
}

void ClipSynth::Reset(float loopSeconds, uint32_t seed) {
  wrap_ = loopSeconds > 0.0f;
  rng_ = seed == 0 ? 1u : seed;
  buffer_.clear();
  if (wrap_) buffer_.assign(static_cast<size_t>(std::lround(loopSeconds * rate_)), 0.0f);
  arena_.clear();
  rendered_.clear();
}

float ClipSynth::Random(float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(NextRandom(rng_) >> 8) * (1.0f / 16777216.0f);
}

float ClipSynth::MidiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

int ClipSynth::NoteNumber(const std::string& name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return -1;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return -1;
  int note = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++note;
    ++i;
  } else if (name[i] == 'b') {
    --note;
    ++i;
  }
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
  return note + 12 * (name[i] - '0' + 1);
}

namespace {

// Everything about one tone that stays fixed while it renders.
struct ToneSetup {
  int count;       // samples
  int attack;      // samples
  int release;     // samples
  float dt;        // s per sample
  float freqStep;  // pitch ratio per sample
  float decayFactor;
  float vibratoScale;
  float duty;
  float cutoffStep;  // cutoff ratio per coefficient update
  float rate;
};

constexpr int kCoefEvery = 16;

// One loop per wave and filter choice: the per-sample switch and filter test cost more than the
// oscillators themselves, and the music loop renders a few million samples at start-up.
// Renders in blocks, one stage at a time: the serial parts (phase, filter, envelope) stay short,
// and the wave shaping and final gain vectorise. The music loop alone renders over half a million
// samples at start-up, so this is where the start-up budget goes.
template <Wave kWave, bool kFiltered>
void RenderTone(const Tone& t, const ToneSetup& setup, uint32_t noise, float* out) {
  // Locals, not references: `out` is a float*, so the compiler would otherwise reload every float
  // field of the tone after each store.
  const ToneSetup c = setup;
  const float amp = t.amp, sustain = t.env.sustain, duty = c.duty;
  const float squareMean = 2.0f * duty - 1.0f;
  const float vibratoStep = t.vibratoHz * c.dt, tremoloStep = t.tremoloHz * c.dt;
  const float tremoloDepth = t.tremoloDepth * 0.5f;
  const float attackScale = 1.0f / static_cast<float>(c.attack);
  const float releaseScale = 1.0f / static_cast<float>(c.release);
  const int releaseFrom = c.count - c.release;
  SweptFilter filter(t.filter, t.resonance);
  float cutoff = t.cutoff;
  if constexpr (kFiltered) filter.SetCutoff(cutoff, c.rate);
  float freq = t.freq;
  float phase = 0.0f, vibratoPhase = 0.0f, tremoloPhase = 0.0f;
  float held = 0.0f, noiseAcc = 1.0f;
  float decayLevel = 1.0f;

  constexpr int kBlock = 256;
  static_assert(kBlock % kCoefEvery == 0);
  float phases[kBlock], incs[kBlock], wave[kBlock], level[kBlock];
  for (int base = 0; base < c.count; base += kBlock) {
    const int m = std::min(kBlock, c.count - base);

    for (int k = 0; k < m; ++k) {
      float f = freq;
      if (c.vibratoScale != 0.0f) {
        f *= 1.0f + c.vibratoScale * FastSin(vibratoPhase);
        vibratoPhase += vibratoStep;
        if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
      }
      freq *= c.freqStep;
      const float inc = std::min(f * c.dt, 0.5f);
      phases[k] = phase;
      // Noise has no phase: it keeps the unclamped step, its rate of new values.
      incs[k] = kWave == Wave::Noise ? f * c.dt : inc;
      phase += inc;
      if (phase >= 1.0f) phase -= 1.0f;
    }

    if constexpr (kWave == Wave::Sine) {
      for (int k = 0; k < m; ++k) wave[k] = FastSin(phases[k]);
    } else if constexpr (kWave == Wave::Square) {
      for (int k = 0; k < m; ++k) {
        const float p = phases[k], dt = incs[k], inv = 1.0f / dt;
        const float p2 = p + 1.0f - duty;
        // Less the pulse's mean, so narrow pulses carry no DC that would thump at each note.
        wave[k] = (p < duty ? 1.0f : -1.0f) - squareMean + PolyBlep(p, dt, inv) -
                  PolyBlep(p2 >= 1.0f ? p2 - 1.0f : p2, dt, inv);
      }
    } else if constexpr (kWave == Wave::Triangle) {
      for (int k = 0; k < m; ++k) wave[k] = 4.0f * std::fabs(phases[k] - 0.5f) - 1.0f;
    } else if constexpr (kWave == Wave::Saw) {
      for (int k = 0; k < m; ++k) {
        const float p = phases[k], dt = incs[k];
        wave[k] = 2.0f * p - 1.0f - PolyBlep(p, dt, 1.0f / dt);
      }
    } else {
      // The tone's frequency is the rate new random values arrive: low rates give a grainy rumble.
      for (int k = 0; k < m; ++k) {
        noiseAcc += incs[k];
        if (noiseAcc >= 1.0f) {
          noiseAcc -= std::floor(noiseAcc);
          held = static_cast<float>(NextRandom(noise) >> 8) * (2.0f / 16777216.0f) - 1.0f;
        }
        wave[k] = held;
      }
    }

    if constexpr (kFiltered) {
      if (c.cutoffStep == 1.0f) {
        filter.ProcessBlock(wave, m);
      } else {
        // A sweeping cutoff updates its coefficients every few samples (kBlock is a multiple).
        for (int k = 0; k < m; k += kCoefEvery) {
          filter.SetCutoff(cutoff, c.rate);
          cutoff *= c.cutoffStep;
          filter.ProcessBlock(wave + k, std::min(kCoefEvery, m - k));
        }
      }
    }

    for (int k = 0; k < m; ++k) {
      const int i = base + k;
      float l;
      if (i < c.attack) {
        l = static_cast<float>(i) * attackScale;
      } else {
        l = sustain + (1.0f - sustain) * decayLevel;
        decayLevel *= c.decayFactor;
      }
      if (i >= releaseFrom) l *= static_cast<float>(c.count - i) * releaseScale;
      level[k] = l;
    }
    if (tremoloDepth > 0.0f) {
      for (int k = 0; k < m; ++k) {
        level[k] *= 1.0f - tremoloDepth * (1.0f - FastSin(tremoloPhase));
        tremoloPhase += tremoloStep;
        if (tremoloPhase >= 1.0f) tremoloPhase -= 1.0f;
      }
    }

    float* dst = out + base;
    for (int k = 0; k < m; ++k) dst[k] = wave[k] * level[k] * amp;
  }
}

template <bool kFiltered>
void RenderAnyWave(const Tone& t, const ToneSetup& c, uint32_t noise, float* out) {
  switch (t.wave) {
    case Wave::Sine:
      RenderTone<Wave::Sine, kFiltered>(t, c, noise, out);
      break;
    case Wave::Square:
      RenderTone<Wave::Square, kFiltered>(t, c, noise, out);
      break;
    case Wave::Triangle:
      RenderTone<Wave::Triangle, kFiltered>(t, c, noise, out);
      break;
    case Wave::Saw:
      RenderTone<Wave::Saw, kFiltered>(t, c, noise, out);
      break;
    case Wave::Noise:
      RenderTone<Wave::Noise, kFiltered>(t, c, noise, out);
      break;
  }
}

}  // namespace

namespace {

// Renders a tone as if it started at 0 into `out`, which holds round(length * rate) floats.
void RenderFromZero(const Tone& t, int rate, uint32_t noise, float* out, int n) {
  assert(t.freq > 0.0f && "a tone needs a frequency");
  assert((t.filter == Filter::None || t.cutoff > 0.0f) && "a filter needs a cutoff");
  ToneSetup c;
  c.count = n;
  c.attack = std::max(1, static_cast<int>(t.env.attack * rate));
  c.release = std::min(n, std::max(1, static_cast<int>(t.env.release * rate)));
  c.dt = 1.0f / static_cast<float>(rate);
  c.rate = static_cast<float>(rate);
  // Sweeps are exponential: a ratio per sample keeps pow() out of the loop.
  c.freqStep = t.freqEnd > 0.0f ? std::pow(t.freqEnd / t.freq, 1.0f / n) : 1.0f;
  c.decayFactor = t.env.decay > 0.0f ? std::pow(0.001f, 1.0f / (t.env.decay * rate)) : 1.0f;
  c.vibratoScale = t.vibratoDepth * 0.05776f;  // ln(2)/12: semitones to a ratio near 1
  c.duty = std::clamp(t.duty, 0.02f, 0.98f);
  const float cutoffEnd = t.cutoffEnd > 0.0f ? t.cutoffEnd : t.cutoff;
  c.cutoffStep = t.filter == Filter::None ? 1.0f : std::pow(cutoffEnd / t.cutoff, static_cast<float>(kCoefEvery) / n);
  if (t.filter == Filter::None) {
    RenderAnyWave<false>(t, c, noise, out);
  } else {
    RenderAnyWave<true>(t, c, noise, out);
  }
}

}  // namespace

void ClipSynth::Add(const Tone& t) {
  if (t.amp == 0.0f || t.length <= 0.0f) return;
  const int n = static_cast<int>(std::lround(t.length * rate_));
  if (n <= 0) return;
  const int first = static_cast<int>(std::lround(t.start * rate_));
  assert(first >= 0);

  // Sequenced music repeats the same notes and drum hits: each is rendered once and copied.
  Tone key = t;
  key.start = 0;
  const Rendered* found = nullptr;
  for (const Rendered& r : rendered_) {
    if (r.tone == key) {
      found = &r;
      break;
    }
  }
  if (found == nullptr) {
    const size_t offset = arena_.size();
    arena_.resize(offset + static_cast<size_t>(n));
    RenderFromZero(key, rate_, NextRandom(rng_), arena_.data() + offset, n);
    rendered_.push_back(Rendered{key, offset, static_cast<size_t>(n)});
    found = &rendered_.back();
  }

  if (!wrap_ && buffer_.size() < static_cast<size_t>(first + n)) buffer_.resize(first + n, 0.0f);
  const int size = static_cast<int>(buffer_.size());
  if (size == 0) return;
  const float* src = arena_.data() + found->offset;
  int at = wrap_ ? first % size : first;
  for (int i = 0; i < n;) {
    // In a loop, whatever runs past the end carries on from the start.
    const int run = std::min(n - i, size - at);
    float* dst = buffer_.data() + at;
    for (int k = 0; k < run; ++k) dst[k] += src[i + k];
    i += run;
    at = 0;
  }
}

void ClipSynth::Normalize(float peak) {
  float top = 0.0f;
  for (float s : buffer_) {
    const float a = std::fabs(s);
    top = a > top ? a : top;  // this form vectorises; std::max does not
  }
  if (top <= 1e-9f) return;
  const float scale = peak / top;
  for (float& s : buffer_) s *= scale;
}

void ClipSynth::Saturate(float drive) {
  if (drive <= 1.0f) return;
  Normalize(1.0f);
  // A rational tanh, exact enough up to 3 and bending to a flat 1 there; the clamp keeps larger
  // drives from folding back.
  auto curve = [](float x) {
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
  };
  const float scale = 1.0f / curve(drive);
  for (float& s : buffer_) s = curve(drive * s) * scale;
}

AudioClip ClipSynth::Take(std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = rate_;
  clip.loop = wrap_;
  clip.samples.assign(buffer_.begin(), buffer_.end());  // exact size; the work buffer stays warm
  buffer_.clear();
  return clip;
}

void Snap(ClipSynth& s, float start, float length, float amp, float cutoff) {
  s.Add({.wave = Wave::Noise,
         .start = start,
         .length = length,
         .freq = kWhite,
         .amp = amp,
         .env = Env(0.0003f, length * 0.7f, 0, length * 0.3f),
         .filter = Filter::HighPass,
         .cutoff = cutoff});
}

}  // namespace eng
