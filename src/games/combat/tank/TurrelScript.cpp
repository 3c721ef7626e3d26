/*
 * Turns an aiming turret in the physics step and fires its volleys in the frame update. The two
 * steps share Puck: FixedUpdate copies it from the sensor, and Update holds fire while it is
 * empty. A fixed turret skips the turning and fires on the timer alone.
 */
#include "TurrelScript.h"

#include "TankRules.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

void TurrelScript::Awake() {
  if (GameObject* o = CheckTarget.get()) sense_ = o->GetComponent<Sense>();
}

void TurrelScript::Update() {
  ShhotTimer += Time::deltaTime;
  // The timer runs on while there is no target, so a turret that has waited past ShootTime fires
  // in the first Update that finds one.
  if (ShhotTimer < ShootTime || (IsNeedRotation && !Puck)) return;
  for (auto& m : LaserTransform)
    if (GameObject* at = m.get(); at && LaserPrefab)
      if (GameObject* bolt =
              World::Current()->Instantiate(LaserPrefab, at->transform.position(), at->transform.rotation()))
        bolt->name = gameObject().name;
  ShhotTimer = 0;
}

void TurrelScript::FixedUpdate() {
  if (!IsNeedRotation) return;
  if (sense_) Puck = sense_->Puck;
  Rigidbody2D* target = Puck.get();
  if (!target) return;
  Vec2 d = target->transform().position().xy() - transform().position().xy();
  float a = std::atan2(d.y, d.x) * kRad2Deg;
  float now = transform().angleZ();
  // The spherical blend of two turns about one axis is the blend of their angles, the short way.
  float t = std::clamp(Time::deltaTime * 1.3f, 0.0f, 1.0f);
  // From 170 towards -170 degrees the delta is 20, not -340; a 0.02 s step covers 0.026 of it,
  // about half a degree.
  transform().SetRotation(Quat::AboutZ(now + AngleDelta(now, a) * t));
}

void TurrelScript::Register(Module& m) {
  m.Type<TurrelScript>("TurrelScript")
      .Field("IsNeedRotation", &TurrelScript::IsNeedRotation)
      .Field("LaserPrefab", &TurrelScript::LaserPrefab)
      .Field("LaserTransform", &TurrelScript::LaserTransform)
      .Field("ShootTime", &TurrelScript::ShootTime)
      .Field("CheckTarget", &TurrelScript::CheckTarget);
}

}  // namespace pg
