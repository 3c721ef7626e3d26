#pragma once
// Where mixed sound goes: an audio device, or nowhere (headless).

#include <memory>

namespace eng {

class Mixer;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Begins feeding `mixer` (which must outlive the backend's use of it). Called once; false (after
  // a warning) when no device could be had.
  virtual bool Start(Mixer& mixer) = 0;
  // Bracket every change to the mixer from the game's thread.
  virtual void Lock() {}
  virtual void Unlock() {}
  // Moves the mixer's voices on by `seconds` of real time when nothing else does (no device);
  // a device backend leaves that to its callback. Game thread, under no lock.
  virtual void Advance(Mixer& mixer, float seconds);
};

// SDL audio device, float stereo at 44.1 kHz (another rate if the device insists); its callback
// mixes under SDL's device lock, which Lock/Unlock take. Needs no prior SDL_Init.
std::unique_ptr<AudioBackend> MakeSdlAudioBackend();
// Plays nothing; Advance moves voices on so IsPlaying stays true to time.
std::unique_ptr<AudioBackend> MakeNullAudioBackend();

}  // namespace eng
