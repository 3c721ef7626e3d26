/*
 * Binds the race's classes to the engine's module by string name, chaining fields and callable
 * operations onto a builder for each type. RegisterRaceModule is the entry point: it requires the
 * sensors module, passes the same module on to the art and the clips, then binds the controller,
 * both cars, the waypoint path and the track. What the two cars have in common goes through one
 * template, so both expose the same names for it.
 */
#include "RaceArt.h"
#include "RaceClips.h"
#include "race.h"

#include "games/track/sensors/sensors.h"

namespace pg {
using namespace eng;

namespace {
// The member pointers belong to RaceDriver while T is the concrete car, so T has to derive from
// RaceDriver. The builder comes back to the caller, which chains the car's own fields onto it.
template <class T>
TypeBuilder<T> DriverFields(TypeBuilder<T> b) {
  b.Field("RGC", &RaceDriver::RGC)
      .Field("LapsText", &RaceDriver::LapsText)
      .Field("speed", &RaceDriver::speed)
      .Field("Source", &RaceDriver::Source)
      .Field("SkidSource", &RaceDriver::SkidSource)
      .Field("EngineSound", &RaceDriver::EngineSound)
      .Field("WheelColSound", &RaceDriver::WheelColSound)
      .Field("WheelColSound2", &RaceDriver::WheelColSound2)
      .Field("LapsPlus", &RaceDriver::LapsPlus)
      .Field("PowerUpSound", &RaceDriver::PowerUpSound)
      .Field("WhiteBody", &RaceDriver::WhiteBody)
      .Op("WhiteOn", &RaceDriver::WhiteOn)
      .Op("WhiteOff", &RaceDriver::WhiteOff);
  return b;
}
}  // namespace

void RegisterRaceModule(eng::Module& m) {
  m.Require("sensors");
  raceart::Register(m);
  RegisterRaceClips(m);
  // The race's own game over and fields, on top of the shared lifecycle.
  auto c = MatchController::Fields(m.Type<RaceGameController>("RaceGameController"));
  // c already carries the bindings from MatchController::Fields, and these calls add to them.
  c.Field("AIPlayer", &RaceGameController::AIPlayer)
      .Field("PlayerJoystick", &RaceGameController::PlayerJoystick)
      .Field("LapLabel", &RaceGameController::LapLabel)
      .Field("ExplosionPrefab", &RaceGameController::ExplosionPrefab)
      .Field("Sound1", &RaceGameController::Sound1)
      .Field("Sound2", &RaceGameController::Sound2)
      .Field("Sound3", &RaceGameController::Sound3)
      .Field("FinishDeadline", &RaceGameController::FinishDeadline)
      .Field("DeadlinePanel", &RaceGameController::DeadlinePanel)
      .Field("DeadlineText", &RaceGameController::DeadlineText)
      .Op("IGameOver", &RaceGameController::IGameOver)
      .Op("CheckPlayer", &RaceGameController::CheckPlayer)
      .Op("ActivateGameOver", &RaceGameController::ActivateGameOver)
      .Op("RemovePlayer", &RaceGameController::RemovePlayer)
      .Op("ResetList", &RaceGameController::ResetList);
  // Each name is a literal apart from the member pointer, so renaming a member leaves its bound
  // name as it was.
  DriverFields(m.Type<RaceCar>("RaceCar"))
      .Field("HorizontalAxys", &RaceCar::HorizontalAxys)
      .Field("VertivcalAxys", &RaceCar::VertivcalAxys);
  DriverFields(m.Type<AIcarScript>("AIcarScript"))
      .Field("Path", &AIcarScript::Path)
      .Field("curnode", &AIcarScript::curnode)
      .Field("SensorLenght", &AIcarScript::SensorLenght)
      .Field("frontSensorPos", &AIcarScript::frontSensorPos)
      .Field("FrontSideSensorPosition", &AIcarScript::FrontSideSensorPosition);
  m.Type<PathWay>("PathWay")
      .Field("lineColor", &PathWay::lineColor)
      .Field("DrawInGame", &PathWay::DrawInGame)
      .Field("sortingOrder", &PathWay::sortingOrder);
  m.Type<RaceTrack>("RaceTrack")
      .Field("Path", &RaceTrack::Path)
      .Field("Width", &RaceTrack::Width)
      .Field("Theme", &RaceTrack::Theme)
      .Field("Bounds", &RaceTrack::Bounds)
      .Field("Scenery", &RaceTrack::Scenery)
      .Field("sortingOrder", &RaceTrack::sortingOrder);
}

}  // namespace pg
