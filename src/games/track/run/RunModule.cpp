/*
 * Declares that the run needs the sensors module, then registers the run's behaviours, art and
 * clips with it.
 */
#include "RunArt.h"
#include "RunClips.h"
#include "run.h"

namespace pg {

void RegisterRunModule(eng::Module& m) {
  m.Require("sensors");
  RunGameController::Register(m);
  PlayerScript::Register(m);
  RunCourse::Register(m);
  RunSlider::Register(m);
  RunViewEdge::Register(m);
  runart::RegisterRunArt(m);
  RegisterRunClips(m);
}

}  // namespace pg
