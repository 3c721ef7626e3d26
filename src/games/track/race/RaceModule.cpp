/*
 * Gathers the race's registrations into one call that requires the sensors module first, then adds
 * art, clips and types.
 */
#include "RaceArt.h"
#include "RaceClips.h"
#include "race.h"

#include "games/track/sensors/sensors.h"

namespace pg {
using namespace eng;

void RegisterRaceModule(eng::Module& m) {
  m.Require("sensors");
  raceart::Register(m);
  RegisterRaceClips(m);
  RaceGameController::Register(m);
  RaceCar::Register(m);
  AIcarScript::Register(m);
  PathWay::Register(m);
  RaceTrack::Register(m);
}

}  // namespace pg
