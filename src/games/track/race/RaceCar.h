#pragma once
// A car a person steers with the seat's joystick: pushed the way the stick points, its nose turning
// after the stick; with the stick at rest it keeps its facing.

#include "RaceDriver.h"

namespace pg {

class RaceCar : public RaceDriver {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  std::string HorizontalAxys, VertivcalAxys;  // the seat's joystick axes, e.g. "HorizontalRed"
  float RotationAngle = 0;                    // last steering angle, degrees (stick up = 0, left = 90)

  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  // The stick this frame, each axis in [-1, 1] (zero without an engine or axis names).
  eng::Vec2 Stick() const;
  // Where a casual driver of this car would point the stick: along the waypoint loop, a little
  // ahead of the nearest waypoint.
  eng::AutopilotHint DriverHint() const;

 protected:
  eng::Vec2 BonusImpulse() const override { return Stick() * 0.5f; }
};

}  // namespace pg
