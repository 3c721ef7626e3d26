/*
 * Runs the mixer without a device: starting always succeeds, and Advance moves voices on, where
 * the base version does nothing.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/Mixer.h"

namespace eng {

void AudioBackend::Advance(Mixer&, float) {}

bool NullAudioBackend::Start(Mixer&) { return true; }

void NullAudioBackend::Advance(Mixer& mixer, float seconds) { mixer.Advance(seconds); }

std::unique_ptr<AudioBackend> MakeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

}  // namespace eng
