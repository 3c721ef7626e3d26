#include "games.h"

#include "arena/sumo/sumo.h"

namespace pg {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSumoTypes();
}

}  // namespace pg
