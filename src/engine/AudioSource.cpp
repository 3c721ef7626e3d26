/*
 * Plays sounds for an object through one shared sound system pointer and tracks at most one voice,
 * with 0 meaning none; without a sound system, nothing plays.
 */
#include "AudioSource.h"

namespace eng {
namespace {
AudioSystem* g_audio = nullptr;
}
AudioSystem* Audio() { return g_audio; }
void SetAudioSystem(AudioSystem* a) { g_audio = a; }

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
  if (!c || mute || !g_audio) return;
  // The returned voice is not kept, so Stop and Refresh cannot reach a one-shot. Volume 0.5 with a
  // scale of 0.5 plays at 0.25.
  g_audio->Play(c.name, volume * volumeScale, pitch, false);
}

void AudioSource::Play() {
  if (!g_audio || !clip) return;
  if (voice_) g_audio->Stop(voice_);
  voice_ = mute ? 0 : g_audio->Play(clip.name, volume, pitch, loop);
}

void AudioSource::Stop() {
  if (g_audio && voice_) g_audio->Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return g_audio && voice_ && g_audio->IsPlaying(voice_); }

void AudioSource::Refresh() {
  if (!g_audio || !voice_) return;
  g_audio->SetVolume(voice_, mute ? 0 : volume);
  g_audio->SetPitch(voice_, pitch);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

// A source that goes away takes its sound with it (background music of a deactivated object).
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
