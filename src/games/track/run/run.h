#pragma once
// The run: gravity-flipping runners racing through side-scrolling courses, on four maps.

#include "PlayerScript.h"
#include "RunCourse.h"
#include "RunGameController.h"
#include "RunLayout.h"
#include "RunMaps.h"
#include "RunRules.h"
#include "RunSlider.h"
#include "RunViewEdge.h"

namespace pg {
// The run module's entry point: its behaviour types, art pieces ("Run.<name>") and clips.
void RegisterRunModule(eng::Module& m);
}  // namespace pg
