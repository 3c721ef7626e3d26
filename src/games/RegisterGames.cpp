/*
 * Registers the sumo and race types once, however often it is called.
 */
#include "arena/sumo/sumo.h"
#include "games.h"
#include "track/race/race.h"

namespace pg {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSumoTypes();
  RegisterRaceTypes();
}

}  // namespace pg
