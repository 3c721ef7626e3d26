/*
 * Celebrates whenever it is enabled, so the object must be switched off between goals.
 */
#include "SoccerGoalCelebration.h"

namespace pg {
using namespace eng;

void SoccerGoalCelebration::OnEnable() {
  if (auto* a = GetComponent<Animator>()) a->Restart(clip);
  for (auto& c : Confetti)
    if (ParticleSystem* p = c.get()) p->Emit(count);
}

}  // namespace pg
