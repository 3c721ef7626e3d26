#include "RaceCar.h"

#include "RaceRules.h"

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
}

Vec2 RaceCar::Stick() const {
  Engine* e = Engine::Current();
  if (!e) return {};
  auto axis = [&](const std::string& name) { return name.empty() ? 0.0f : e->input().GetAxis(name); };
  return {axis(HorizontalAxys), axis(VertivcalAxys)};
}

void RaceCar::FixedUpdate() {
  if (IsSMove && MoveSpeed <= kTopSpeed && rb_) rb_->AddForce(Stick() * speed);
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
    RotationAngle = std::atan2(-stick.x, stick.y) * kRad2Deg;
    transform().SetRotation(TurnTowards(transform().rotation(), RotationAngle, kTurnRate * Time::deltaTime));
  }
  UpdateBonus();
  if (AudioSource* s = Source.get()) s->Refresh();
}

}  // namespace pg
