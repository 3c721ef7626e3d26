#pragma once
// The box game sounds, registered as "Box.<name>".

#include "engine/engine.h"

namespace pg {
void RegisterBoxClips(eng::Module& m);
}  // namespace pg
