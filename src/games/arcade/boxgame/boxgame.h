#pragma once
// The box game: four hands, one button, one mystery box.

#include "BoxGameController.h"
#include "Boxplayer.h"

namespace pg {
void RegisterBoxGameModule(eng::Module& m);
}  // namespace pg
