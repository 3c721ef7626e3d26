/*
 * Hands the delay to the world once, at Start, so no countdown runs here.
 */
#include "DestroyByTime.h"

namespace pg {
using namespace eng;

void DestroyByTime::Start() { World::Current()->Destroy(&gameObject(), LifeTime); }

void DestroyByTime::Register(Module& m) {
  m.Type<DestroyByTime>("DestroyByTime").Field("LifeTime", &DestroyByTime::LifeTime);
}

}  // namespace pg
