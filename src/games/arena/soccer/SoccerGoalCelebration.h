#pragma once
// A goal's celebration: each time it is shown its banner pops in afresh and its confetti bursts.

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pg {

class SoccerGoalCelebration : public eng::Behaviour {
 public:
  std::string clip = "Goal";                            // restarted on the object's Animator
  std::vector<eng::Ref<eng::ParticleSystem>> Confetti;  // each bursts `count` pieces
  int count = 40;

  void OnEnable() override;
};

}  // namespace pg
