/*
 * Keeps a fixed set of voice slots and adds the playing ones into one interleaved stereo buffer.
 * Play fills a slot and hands out its id, through which the control calls find the voice again; id
 * 0 marks a free slot. Stop and SetVolume only set up a gain glide, which Mix then carries out
 * frame by frame, freeing a slot when its fade or its one-shot ends. Advance moves the same voices
 * by time alone, without output. Nothing here locks, so callers must keep control calls and Mix
 * apart.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace eng {
namespace {

// About 3 ms at 44.1 kHz: long enough that volume changes and stops do not click, short enough
// to feel instant.
constexpr int kGlideFrames = 128;
constexpr float kMaxVolume = 8.0f;
constexpr float kMinPitch = 1.0f / 64.0f;
constexpr float kMaxPitch = 64.0f;

// Linear up to the knee, then bends smoothly (matching slope) towards +-1, so ordinary levels pass
// untouched and only overloads are squashed.
inline float SoftClip(float x) {
  // An input of 1.0 is one knee-width (0.2) past the knee, so it gives 0.8 + 0.2 * tanh(1), about
  // 0.952.
  constexpr float kKnee = 0.8f;
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return x < 0 ? -bent : bent;
}

float SaneVolume(float v, const char* place) {
  if (!std::isfinite(v)) {
    Log::Warn("audio/" + std::string(place), "volume is not a number; using 1");
    return 1.0f;
  }
  return std::clamp(v, 0.0f, kMaxVolume);
}

float SanePitch(float p, const char* place) {
  // Zero, negative and non-finite pitches become 1, while tiny positive ones are raised to
  // kMinPitch, so a voice's position always moves forward.
  if (!std::isfinite(p) || p <= 0.0f) {
    Log::Warn("audio/" + std::string(place), "pitch " + std::to_string(p) + " is not positive; using 1");
    return 1.0f;
  }
  return std::clamp(p, kMinPitch, kMaxPitch);
}

}  // namespace

Mixer::Mixer(int maxVoices) : voices_(static_cast<size_t>(maxVoices)) { assert(maxVoices > 0); }

Mixer::Voice* Mixer::Find(VoiceId id) {
  // Free slots carry id 0, so without this test a search for 0 would return one of them.
  if (id == 0) return nullptr;
  for (Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Play(const AudioClip* clip, float volume, float pitch, bool loop) {
  if (clip == nullptr || clip->samples.empty() || clip->sampleRate <= 0) {
    Log::Warn("audio/Mixer::Play",
              clip == nullptr ? std::string("no clip given") : "clip '" + clip->name + "' has no samples");
    return 0;
  }
  Voice* slot = nullptr;
  for (Voice& v : voices_) {
    if (v.id == 0) {
      slot = &v;
      break;
    }
  }
  if (slot == nullptr) {
    // Ids grow with time, so the smallest one-shot id is the oldest; a fading voice goes first.
    for (Voice& v : voices_) {
      // A loop can be displaced only once it is stopping. With voices 3 playing, 7 stopping and 9
      // stopping, all one-shots, the choice falls on 7.
      if (v.loop && !v.stopping) continue;
      if (slot == nullptr || (v.stopping && !slot->stopping) || (v.stopping == slot->stopping && v.id < slot->id)) {
        slot = &v;
      }
    }
  }
  if (slot == nullptr) {
    Log::Warn("audio/Mixer::Play",
              "all " + std::to_string(voices_.size()) + " voices hold loops; '" + clip->name + "' was not played");
    return 0;
  }
  Voice v;
  v.id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  v.clip = clip;
  // Gain starts equal to the target, so a new voice sounds at full level from its first frame.
  v.volume = v.gain = SaneVolume(volume, "Mixer::Play");
  v.pitch = SanePitch(pitch, "Mixer::Play");
  v.loop = loop;
  *slot = v;
  return v.id;
}

void Mixer::GlideTo(Voice& v, float volume) {
  v.volume = volume;
  // The glide starts from the current gain, so a new target in mid-glide causes no jump. Going
  // from 1 to 0.5 takes 128 steps of about -0.0039.
  v.glideStep = (volume - v.gain) / kGlideFrames;
  v.glideLeft = kGlideFrames;
}

void Mixer::Stop(VoiceId id) {
  Voice* v = Find(id);
  // Without the stopping test, repeated calls would restart the glide and stretch the fade.
  if (v != nullptr && !v->stopping) {
    v->stopping = true;
    GlideTo(*v, 0.0f);
  }
}

void Mixer::StopAll() {
  for (Voice& v : voices_) {
    if (v.id != 0 && !v.stopping) {
      v.stopping = true;
      GlideTo(v, 0.0f);
    }
  }
}

void Mixer::SetVolume(VoiceId id, float volume) {
  Voice* v = Find(id);
  if (v != nullptr && !v->stopping) GlideTo(*v, SaneVolume(volume, "Mixer::SetVolume"));
}

void Mixer::SetPitch(VoiceId id, float pitch) {
  if (Voice* v = Find(id)) v->pitch = SanePitch(pitch, "Mixer::SetPitch");
}

bool Mixer::IsPlaying(VoiceId id) const {
  const Voice* v = Find(id);
  return v != nullptr && !v->stopping;
}

int Mixer::ActiveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

void Mixer::SetGlobalVolume(float v) {
  if (!std::isfinite(v)) {
    Log::Warn("audio/Mixer::SetGlobalVolume", "volume is not a number; kept as it was");
    return;
  }
  globalVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void Mixer::MixVoice(Voice& v, float* out, int frames, int outputRate) {
  const std::vector<float>& samples = v.clip->samples;
  const float* s = samples.data();
  const size_t count = samples.size();
  const double length = static_cast<double>(count);
  // Clip samples per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output steps by
  // exactly 1.
  const double step = static_cast<double>(v.pitch) * v.clip->sampleRate / outputRate;
  double pos = v.position;
  float gain = v.gain;
  int glideLeft = v.glideLeft;

  for (int i = 0; i < frames; ++i) {
    if (pos >= length) {
      if (!v.loop) {
        v.id = 0;  // a finished one-shot frees its slot
        return;
      }
      // One step can pass a short loop more than once, so a single subtraction would not do:
      // position 74 in a 10-sample loop becomes 4. This keeps the index below in range.
      pos = std::fmod(pos, length);
    }
    const size_t i0 = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i0));
    const float a = s[i0];
    // Past the last sample a loop reads its first one, a one-shot reads silence.
    const float b = i0 + 1 < count ? s[i0 + 1] : (v.loop ? s[0] : 0.0f);
    if (glideLeft > 0) {
      // The last step takes the target itself, so rounding in the added steps leaves no error
      // behind.
      gain = --glideLeft == 0 ? v.volume : gain + v.glideStep;
      if (glideLeft == 0 && v.stopping) {
        v.id = 0;  // faded out
        return;
      }
    }
    const float value = (a + (b - a) * frac) * gain * globalVolume_;
    out[2 * i] += value;
    out[2 * i + 1] += value;
    pos += step;
  }
  v.position = pos;
  v.gain = gain;
  v.glideLeft = glideLeft;
}

void Mixer::Mix(float* stereoOut, int frames, int outputRate) {
  assert(stereoOut != nullptr || frames <= 0);
  assert(outputRate > 0);
  if (frames <= 0) return;
  for (Voice& v : voices_) {
    if (v.id != 0) MixVoice(v, stereoOut, frames, outputRate);
  }
  // Clipping acts on the finished sum, not on each voice, so it also shapes whatever the buffer
  // held beforehand.
  for (int i = 0; i < frames * 2; ++i) stereoOut[i] = SoftClip(stereoOut[i]);
}

void Mixer::Advance(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  for (Voice& v : voices_) {
    if (v.id == 0) continue;
    if (v.stopping) {
      v.id = 0;
      continue;
    }
    // With no sound to click, a glide is completed at once however short the time step, just as
    // stopping voices are freed above without a fade.
    v.gain = v.volume;
    v.glideLeft = 0;
    const double length = static_cast<double>(v.clip->samples.size());
    v.position += static_cast<double>(seconds) * v.pitch * v.clip->sampleRate;
    if (v.position >= length) {
      if (v.loop) {
        v.position = std::fmod(v.position, length);
      } else {
        v.id = 0;
      }
    }
  }
}

}  // namespace eng
