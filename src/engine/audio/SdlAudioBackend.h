#pragma once
// The backend of window mode: an SDL audio device whose callback runs the mixer.

#include "engine/audio/AudioBackend.h"

#include <SDL.h>

namespace eng {

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
  ~SdlAudioBackend() override;

  bool Start(Mixer& mixer) override;
  void Lock() override;
  void Unlock() override;

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  Mixer* mixer_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  bool ownsSubsystem_ = false;
};

}  // namespace eng
