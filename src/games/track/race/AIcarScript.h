#pragma once
// A bot car: drives along its nose (local x) round a closed loop of waypoints, turns aside when a
// ray ahead meets another car, and jumps back along the loop after being stuck against something.

#include "RaceDriver.h"

#include "games/track/sensors/LayerMask.h"

#include <vector>

namespace pg {

class AIcarScript : public RaceDriver {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> Path;                // parent of the waypoints
  std::vector<eng::Ref<eng::GameObject>> nodes;  // every object below Path, depth first (taken at start)
  int curnode = 0;
  float SensorLenght = 0.5f;             // avoidance ray length, units
  eng::Vec3 frontSensorPos{0.4f, 0, 0};  // sensor centre: x along the nose, y to the left
  float FrontSideSensorPosition = 0.2f;  // sideways offset of each ray
  LayerMask layerMask;                   // what the rays see (lap triggers excluded)
  bool avoiding = false;
  bool IsRestartTimer = false;  // touching something while nearly stopped
  float Restarttimer = 0;       // stuck seconds, summed over contacts
  // Multiplier of the waypoint bearing used while avoiding: 3 per ray on a car (0, 3 or 6).
  int avoidMultiplier = 0;
  // Each bot drives a little its own way, drawn from the game's seed when it starts: its top
  // speed and push within this share either way, its line up to this far (units) to one side of
  // the waypoints, and its start up to this many seconds after the release.
  float SpeedSpread = 0;
  float LineSpread = 0;
  float ReactionSpread = 0;
  float pace = 1;      // drawn: the share of the top speed and push this bot drives at
  float line = 0;      // drawn: units to the left of the waypoints (negative: right)
  float reaction = 0;  // drawn: seconds from the release to the first push

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnCollisionExit2D(const eng::Collision2D& c) override;

  // World position of the waypoint being driven to (the car's own when there is none).
  eng::Vec2 Target() const;

 protected:
  eng::Vec2 BonusImpulse() const override { return transform().right().xy() * 0.6f; }

 private:
  bool RayMeetsCar(eng::Vec2 origin, eng::Vec2 dir) const;
  void StuckRecovery(float dt);
  float released_ = 0;  // seconds since the release
};

}  // namespace pg
