#pragma once
// The match's pause: a small button at the top of the screen (or Escape, or a pad's Start) stops
// the match by game time, mutes the looping sounds and shows a panel with Resume, Restart and Main
// menu; the same key closes it again. Gone once the match is over. A gamepad of a person's seat
// pulled out mid-match pauses it too, saying whose, until the pad is back or the player resumes.

#include "engine/engine.h"

#include <vector>

namespace pg {

class PauseMenu : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> Panel;        // shown while paused
  eng::Ref<eng::GameObject> PauseButton;  // shown while the match runs and is not paused
  eng::Ref<eng::Text> PadNote;            // says whose gamepad went; shown while one is missing
  eng::Ref<eng::AudioSource> Source;      // default: on its object
  eng::ClipRef ButtonSound, ButtonBack;
  bool IsPaused = false;

  void Awake() override;
  // Watches the gamepads (also while paused: Update runs then).
  void Update() override;
  void LateUpdate() override;
  // Never leaves game time stopped behind it.
  void OnDestroy() override;

  // Operations (the panel's buttons).
  void Pause();
  void Resume();
  void Restart();
  void MainMenu();

 private:
  void Unpause();
  void ShowPadNote();
  std::vector<int> lostSeats_;  // seats whose pad went while the match was on
  bool pausedForPad_ = false;
  float savedScale_ = 1;
  std::vector<eng::Ref<eng::AudioSource>> muted_;
};

}  // namespace pg
