#pragma once
// Color dash: walkers paint a tile floor and cash their tiles in at colour boxes. The walker, its
// art and the box floor serve other games too.

#include "BoxFloor.h"
#include "BoxLifeTime.h"
#include "ColorDashArt.h"
#include "ColorGameController.h"
#include "ColorPlayer.h"
#include "RocketScript.h"

namespace pg {
void RegisterColorDashModule(eng::Module& m);
}  // namespace pg
