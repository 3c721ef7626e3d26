/*
 * Turns the seat's stick into force and facing. Physics steps push the body, run the pad bonus,
 * then record speed and facing; frames set the engine sound, the clip and the turn towards the
 * stick. Both share LastRotation, stored at the end of a physics step and restored while the stick
 * rests or the car is not released.
 */
#include "RaceCar.h"

#include "PathWay.h"
#include "RaceRules.h"

#include "framework/framework.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kTopSpeed = 3;  // the stick pushes only up to this speed
constexpr float kTurnRate = 5;
constexpr const char* kDriveClip = "RaceCarAnimation";
}  // namespace

void RaceCar::Start() {
  RaceDriver::Start();
  LastRotation = transform().rotation();
  AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return DriverHint(); });
}

// The offered callback holds this, so it has to be withdrawn before the car is gone.
void RaceCar::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

AutopilotHint RaceCar::DriverHint() const {
  const PathWay* path = World::Current() ? World::Current()->FindObjectOfType<PathWay>() : nullptr;
  if (!path) return {};
  std::vector<Vec2> points = path->Points();
  if (points.empty()) return {};
  Vec2 at = transform().position().xy();
  size_t nearest = 0;
  for (size_t i = 1; i < points.size(); ++i)
    if ((points[i] - at).Length() < (points[nearest] - at).Length()) nearest = i;
  // Aims two waypoints past the nearest, wrapping at the end: with 10 points and nearest 9, the
  // target is point 1.
  Vec2 ahead = points[(nearest + 2) % points.size()] - at;
  float len = ahead.Length();
  if (len < 1e-4f) return {};
  return {false, ahead.x / len, ahead.y / len};
}

Vec2 RaceCar::Stick() const { return JoystickAxes(HorizontalAxys, VertivcalAxys); }

void RaceCar::FixedUpdate() {
  // A resting stick holds the facing at every physics step, so a knock turns the car alike at any
  // frame rate.
  if (Vec2 stick = Stick(); (stick.x == 0 && stick.y == 0) || !IsSMove) transform().SetRotation(LastRotation);
  // MoveSpeed dates from the previous step, so the limit just withholds more push; it does not
  // brake a car that a pad has thrown past it.
  if (IsSMove && MoveSpeed <= kTopSpeed && rb_) rb_->AddForce(Stick() * speed);
  UpdateBonus();
  MoveSpeed = rb_ ? rb_->velocity().Length() : 0;
  LastRotation = transform().rotation();
}

void RaceCar::Update() {
  UpdateEngineSound();
  Vec2 stick = Stick();
  if ((stick.x == 0 && stick.y == 0) || !IsSMove) {
    // A resting stick holds the facing: a knock cannot spin the car.
    transform().SetRotation(LastRotation);
    SetEngineVolume(0.05f);
    if (IsGo) {
      PlayClip("");
      IsGo = false;
    }
  } else {
    if (!IsGo) {
      PlayClip(kDriveClip);
      IsGo = true;
    }
    SetEngineVolume(0.2f);
    // The angle is measured from stick up, hence the swapped arguments: full right (1, 0) gives
    // atan2(-1, 0), or -90 degrees.
    RotationAngle = std::atan2(-stick.x, stick.y) * kRad2Deg;
    transform().SetRotation(TurnTowards(transform().rotation(), RotationAngle, kTurnRate * Time::deltaTime));
  }
  if (AudioSource* s = Source.get()) s->Refresh();
}

void RaceCar::Register(eng::Module& m) {
  RaceDriver::Fields(m.Type<RaceCar>("RaceCar"))
      .Field("HorizontalAxys", &RaceCar::HorizontalAxys)
      .Field("VertivcalAxys", &RaceCar::VertivcalAxys);
}

}  // namespace pg
