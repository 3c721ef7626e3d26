#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <cassert>
#include <cstring>
#include <string>

namespace eng {

SdlAudioBackend::~SdlAudioBackend() {
  // Closing waits for a running callback, so the mixer is never touched after this.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Start(Mixer& mixer) {
  assert(mixer_ == nullptr && "Start is called once");
  mixer_ = &mixer;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warn("audio/SdlAudioBackend", std::string("no audio: ") + SDL_GetError());
      return false;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: effects land on the frame that triggers them
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Format and channels are converted by SDL if need be; a different rate we mix at directly.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Log::Warn("audio/SdlAudioBackend", std::string("no audio device: ") + SDL_GetError());
    return false;
  }
  rate_ = have.freq > 0 ? have.freq : 44100;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::Lock() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudioBackend::Unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  std::memset(stream, 0, static_cast<size_t>(bytes));
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  backend->mixer_->Mix(reinterpret_cast<float*>(stream), frames, backend->rate_);
}

std::unique_ptr<AudioBackend> MakeSdlAudioBackend() { return std::make_unique<SdlAudioBackend>(); }

}  // namespace eng
