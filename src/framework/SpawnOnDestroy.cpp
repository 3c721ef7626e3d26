/*
 * Places the effect at the removed object's position and rotation, but skips it while the world is
 * being cleared.
 */
#include "SpawnOnDestroy.h"

namespace pg {
using namespace eng;

void SpawnOnDestroy::OnDestroy() {
  World* w = World::Current();
  if (!w || w->isClearing() || !Effect) return;
  w->Instantiate(Effect, transform().position(), transform().rotation());
}

void SpawnOnDestroy::Register(Module& m) {
  m.Type<SpawnOnDestroy>("SpawnOnDestroy").Field("Effect", &SpawnOnDestroy::Effect);
}

}  // namespace pg
