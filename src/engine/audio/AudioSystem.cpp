/*
 * Passes the game's sound calls to the mixer, each under the backend's lock because a device
 * callback may be mixing at the same time. Playing by name looks the clip up first and then joins
 * the pointer version, which also records the play.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"

namespace eng {

// Unlocks on scope exit, so a return value is read from the mixer before the lock goes.
class AudioSystem::Guard {
 public:
  explicit Guard(AudioBackend& backend) : backend_(backend) { backend_.Lock(); }
  ~Guard() { backend_.Unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  AudioBackend& backend_;
};

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = MakeNullAudioBackend();
  // A failed backend is destroyed on replacement, then the null one is started on the same mixer.
  if (!backend_->Start(mixer_)) {
    Log::Warn("audio/AudioSystem", "the audio backend did not start; playing silently");
    backend_ = MakeNullAudioBackend();
    backend_->Start(mixer_);
  }
}

// Drops the backend while every other member is still alive.
AudioSystem::~AudioSystem() { backend_.reset(); }

VoiceId AudioSystem::Play(const AudioClip* clip, float volume, float pitch, bool loop) {
  VoiceId id;
  {
    // The inner scope frees the lock before the play is recorded, so the callback is not held up
    // by an allocation.
    Guard guard(*backend_);
    id = mixer_.Play(clip, volume, pitch, loop);
  }
  if (id != 0) played_.push_back(PlayRecord{clip->name, volume, pitch, loop});
  return id;
}

VoiceId AudioSystem::Play(std::string_view clipName, float volume, float pitch, bool loop) {
  // Find may synthesise the clip here, which happens before the lock is taken.
  const AudioClip* clip = clips_.Find(clipName);
  if (clip == nullptr) {
    if (warnedNames_.find(clipName) == warnedNames_.end()) {
      warnedNames_.emplace(clipName);
      Log::Warn("audio/AudioSystem::Play", "no clip named '" + std::string(clipName) + "'");
    }
    return 0;
  }
  return Play(clip, volume, pitch, loop);
}

void AudioSystem::Stop(VoiceId id) {
  Guard guard(*backend_);
  mixer_.Stop(id);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  Guard guard(*backend_);
  mixer_.SetVolume(id, volume);
}

void AudioSystem::SetPitch(VoiceId id, float pitch) {
  Guard guard(*backend_);
  mixer_.SetPitch(id, pitch);
}

bool AudioSystem::IsPlaying(VoiceId id) const {
  Guard guard(*backend_);
  return mixer_.IsPlaying(id);
}

void AudioSystem::StopAll() {
  Guard guard(*backend_);
  mixer_.StopAll();
}

void AudioSystem::SetGlobalVolume(float v) {
  Guard guard(*backend_);
  mixer_.SetGlobalVolume(v);
}

float AudioSystem::GlobalVolume() const {
  Guard guard(*backend_);
  return mixer_.GlobalVolume();
}

// Takes no lock, as the backend's Advance expects.
void AudioSystem::Advance(float seconds) { backend_->Advance(mixer_, seconds); }

}  // namespace eng
