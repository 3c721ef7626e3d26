#pragma once
// The backend of headless runs: no device, voices advance with the game's clock.

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend final : public AudioBackend {
 public:
  bool Start(Mixer& mixer) override;
  void Advance(Mixer& mixer, float seconds) override;
};

}  // namespace eng
