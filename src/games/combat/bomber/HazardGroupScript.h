#pragma once
// A group of bombs dropped together: StartPlay lights every fuse with the group's MyLifeTime,
// plays the warning hiss a second before and the blast at the fuse's end (once per bomb, so a big
// group sounds bigger), and removes the group half a second after its bombs went off.

#include "HazardAnimationScript.h"

#include <vector>

namespace pg {

class HazardGroupScript : public eng::Behaviour {
 public:
  // Scene fields.
  std::vector<eng::Ref<HazardAnimationScript>> Hazard;  // the bombs (default: every one below it)
  eng::ClipRef WarningSound, ExplosionSound;
  eng::Ref<eng::AudioSource> Source;  // default: on the group

  // State.
  float MyLifeTime = 0;         // the fuse, seconds (the controller sets it)
  float HazardGroupLife = 3.6f;  // seconds from StartPlay to the group's removal
  float SoundTime = 0;           // seconds from StartPlay to the warning

  void Awake() override;

  // Operations.
  void StartPlay();
  void PlaySound();
  void PlayExplosionSound();

  static void Register(eng::Module& m);
};

}  // namespace pg
