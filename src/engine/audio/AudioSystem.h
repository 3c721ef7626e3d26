#pragma once
// What the engine owns for sound: the clip library, the mixer, a backend and a record of plays.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One Play call as the game made it, for tests that check sounds.
struct PlayRecord {
  std::string clip;
  float volume;
  float pitch;
  bool loop;
};

// Every member is for the game's thread.
class AudioSystem {
 public:
  // Starts the backend (null = the null backend). A backend that fails to start is replaced by the
  // null one, so the game runs on silently. The library starts empty: call Clips().AddBuiltins().
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  ClipLibrary& Clips() { return clips_; }
  const ClipLibrary& Clips() const { return clips_; }

  // Plays a clip that outlives the voice; records the call when a voice starts. 0 = not played.
  VoiceId Play(const AudioClip* clip, float volume, float pitch, bool loop);
  // Plays a library clip by name; an unknown name warns once per name and returns 0.
  VoiceId Play(std::string_view clipName, float volume = 1, float pitch = 1, bool loop = false);
  void Stop(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  bool IsPlaying(VoiceId id) const;
  void StopAll();

  // 0..1, 0 mutes everything.
  void SetGlobalVolume(float v);
  float GlobalVolume() const;

  // Once a frame with the frame's real duration in seconds: moves voices on when no device does.
  void Advance(float seconds);

  // Every recorded Play since the start or the last ClearPlayed, oldest first.
  const std::vector<PlayRecord>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  // Holds the backend lock for one mixer call.
  class Guard;

  ClipLibrary clips_;
  Mixer mixer_;
  // Declared after the mixer and library so it stops (closing any device) before they go.
  std::unique_ptr<AudioBackend> backend_;
  std::vector<PlayRecord> played_;
  std::set<std::string, std::less<>> warnedNames_;
};

}  // namespace eng
