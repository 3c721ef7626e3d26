#pragma once
// A sound source on an object: one-shots and one looping or playing clip, with volume and pitch.

#include "ClipRef.h"

#include "engine/audio/audio.h"
#include "engine/core/core.h"

namespace eng {

class AudioSource : public Behaviour {
 public:
  ClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  // Plays `c` once at volume × this source's volume; overlapping one-shots are fine.
  void PlayOneShot(const ClipRef& c, float volumeScale = 1);
  // Starts `clip` (restarting it when it plays already).
  void Play();
  void Stop();
  bool isPlaying() const;
  // Applies volume and pitch changes to the playing clip.
  void Refresh();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceId voice_ = 0;
};

// The engine's sound system; null outside a running engine.
AudioSystem* Audio();

}  // namespace eng
