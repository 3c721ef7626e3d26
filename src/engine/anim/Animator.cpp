/*
 * Keeps the current clip's name and advances its time by scaled frame steps.
 */
#include "Animator.h"

namespace eng {

void Animator::Play(std::string_view clip) {
  if (clip_ == clip) return;
  Restart(clip);
}

void Animator::Restart(std::string_view clip) {
  clip_ = std::string(clip);
  time_ = 0;
}

void Animator::Awake() {
  // A clip started before Awake wins over the default.
  if (!defaultClip.empty() && clip_.empty()) Restart(defaultClip);
}

void Animator::Update() { time_ += Time::deltaTime * speed; }

}  // namespace eng
