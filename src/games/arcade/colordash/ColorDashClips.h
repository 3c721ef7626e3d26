#pragma once
// The color dash sounds, registered as "ColorDash.<name>".

#include "engine/engine.h"

namespace pg {
void RegisterColorDashClips(eng::Module& m);
}  // namespace pg
