#pragma once
// Mixes many playing voices into a stereo float stream, with per-voice pitch by resampling.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <vector>

namespace eng {

using VoiceId = uint32_t;  // 0 = none; ids are never reused while the program runs

// Not thread-safe by itself: the audio callback and the game reach it only under the backend lock.
class Mixer {
 public:
  static constexpr int kDefaultVoices = 64;
  explicit Mixer(int maxVoices = kDefaultVoices);

  // Starts a voice. The clip must outlive the voice (library clips do). volume >= 0 (1 = as
  // recorded), pitch > 0 (2 = an octave up and twice as fast). When every voice is busy the oldest
  // one-shot gives way; returns 0 (with a warning) for a null or empty clip or when only loops play.
  VoiceId Play(const AudioClip* clip, float volume, float pitch, bool loop);
  // Ends a voice with a few-millisecond fade; unknown or finished ids are ignored.
  void Stop(VoiceId id);
  void StopAll();
  // Changes take effect from the next Mix; volume glides over a few milliseconds to avoid clicks.
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  // True from Play until the one-shot ends or Stop is called.
  bool IsPlaying(VoiceId id) const;
  // Voices holding a slot, including ones fading out after Stop.
  int ActiveVoices() const;

  // 0..1, 0 mutes everything; applied at once.
  void SetGlobalVolume(float v);
  float GlobalVolume() const { return globalVolume_; }

  // Adds every voice into `stereoOut` (frames * 2 interleaved floats, left then right; the caller
  // clears it first), stepping each voice by pitch * clipRate / outputRate samples a frame, then
  // soft-clips the sum into (-1, 1). Allocates nothing: safe on the audio callback.
  void Mix(float* stereoOut, int frames, int outputRate);
  // Moves every voice on by `seconds` without producing sound, for when nothing mixes (headless).
  void Advance(float seconds);

 private:
  struct Voice {
    VoiceId id = 0;  // 0 = free slot
    const AudioClip* clip = nullptr;
    double position = 0;  // in clip samples
    float volume = 1;     // target
    float gain = 1;       // current, glides towards volume
    float glideStep = 0;  // gain change a frame while gliding
    int glideLeft = 0;    // frames of glide still to go
    float pitch = 1;
    bool loop = false;
    bool stopping = false;
  };
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  static void GlideTo(Voice& v, float volume);
  void MixVoice(Voice& v, float* out, int frames, int outputRate);

  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  float globalVolume_ = 1;
};

}  // namespace eng
