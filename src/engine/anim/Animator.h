#pragma once
// Clip animation by name: the current clip and the time since it started. Art pieces read both.

#include "engine/core/core.h"

namespace eng {

class Animator : public Behaviour {
 public:
  std::string defaultClip;  // played at Awake when set
  float speed = 1;

  // Starts `clip`; playing the current clip again keeps its time running.
  void Play(std::string_view clip);
  // Starts `clip` from its beginning even when it is already playing.
  void Restart(std::string_view clip);
  const std::string& currentClip() const { return clip_; }
  float clipTime() const { return time_; }

  void Awake() override;
  void Update() override;

 private:
  std::string clip_;
  float time_ = 0;
};

}  // namespace eng
