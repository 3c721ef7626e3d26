/*
 * Divides sample count by rate, giving 0 for non-positive rates.
 */
#include "engine/audio/AudioClip.h"

namespace eng {

float AudioClip::Length() const {
  if (sampleRate <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}

}  // namespace eng
