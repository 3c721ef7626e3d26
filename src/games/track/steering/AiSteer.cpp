/*
 * Turns steering requests into velocity and heading. Seek, Arrive and Interpose work out an
 * acceleration, which the caller hands to Steer to change the velocity; the look operations all
 * end in one turn towards an angle in degrees. Everything goes through rb, which Awake builds, so
 * none of it may be called earlier.
 */
#include "AiSteer.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr const char* kIdleClip = "PlayerStopAnimation";
constexpr const char* kMoveClip = "PlayerMoveAnimation";
constexpr float kStepEvery = 0.25f;  // seconds between footsteps

float Len(Vec3 v) { return v.Length(); }
Vec3 Unit(Vec3 v) {
  float l = v.Length();
  // A vector of almost no length gives zero instead of a division by zero; callers rely on this
  // for "no direction".
  return l > 1e-6f ? v * (1 / l) : Vec3{};
}
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// From `from` towards `to` by share t of the shorter arc, in degrees.
float LerpAngle(float from, float to, float t) {
  // fmod keeps the sign, hence the two corrections: from 350 to 10 gives -340, then 20, so the
  // turn goes forward through 360.
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0) delta += 360;
  if (delta > 180) delta -= 360;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void AiSteer::Awake() {
  rb = SteeringBody(gameObject(), is3D);
  if (!Anim) Anim = gameObject().GetComponentInChildren<Animator>();
  if (!Source) Source = GetComponent<AudioSource>();
}

void AiSteer::FixedUpdate() { rb.Integrate(Time::deltaTime); }

void AiSteer::PlayClip(const char* clip) {
  if (Animator* a = Anim.get()) a->Play(clip);
}

void AiSteer::Steer(Vec3 linearAcceleration) {
  if (!IsSMove) {
    // Clearing the timer makes the first footstep come a full interval after release.
    StepTimer = 0;
    PlayClip(kIdleClip);
    return;
  }
  StepTimer += Time::deltaTime;
  Vec3 v = rb.velocity() + rb.ToPlane(linearAcceleration) * Time::deltaTime;
  if (Len(v) > maxVelocity) {
    v = Unit(v) * maxVelocity;
    PlayClip(kMoveClip);
  }
  rb.SetVelocity(v);
  if (StepTimer >= kStepEvery) {
    if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Step1 : Step2);
    StepTimer = 0;
  }
}

Vec3 AiSteer::Seek(Vec3 targetPosition, float maxSeekAccel) const {
  return Unit(rb.ToPlane(targetPosition) - rb.position()) * maxSeekAccel;
}

Vec3 AiSteer::Arrive(Vec3 targetPosition) {
  Vec3 offset = rb.ToPlane(targetPosition) - rb.position();
  float d = Len(offset);
  if (d < targetRadius) {
    rb.SetVelocity({});
    return {};
  }
  // With the default values, half a unit away asks for 1.75 units/s; from rest that needs 17.5
  // units/s² over 0.1 s, which is then cut to 10.
  float speed = d > slowRadius ? maxVelocity : maxVelocity * d / slowRadius;
  Vec3 accel = (Unit(offset) * speed - rb.velocity()) * (1 / std::max(timeToTarget, 1e-4f));
  if (Len(accel) > maxAcceleration) accel = Unit(accel) * maxAcceleration;
  return accel;
}

Vec3 AiSteer::Interpose(const SteeringBody& target1, const SteeringBody& target2) {
  Vec3 mid = (target1.position() + target2.position()) * 0.5f;
  // The look-ahead is the time to reach the present midpoint at top speed: 7 units at 3.5 units/s
  // looks 2 s ahead. The floor avoids dividing by zero.
  float t = Len(mid - rb.position()) / std::max(maxVelocity, 1e-4f);
  Vec3 a = target1.position() + target1.velocity() * t;
  Vec3 b = target2.position() + target2.velocity() * t;
  return Arrive((a + b) * 0.5f);
}

void AiSteer::LookWhereYoureGoing() {
  Vec3 direction = rb.velocity();
  if (smoothing) {
    // At least one sample is kept, so the average below never divides by zero.
    size_t keep = size_t(std::max(1, numSamplesForSmoothing));
    while (velocitySamples.size() >= keep) velocitySamples.pop_front();
    velocitySamples.push_back(direction);
    Vec3 sum{};
    for (const Vec3& s : velocitySamples) sum += s;
    direction = sum * (1.0f / float(velocitySamples.size()));
  }
  LookAtDirection(direction);
}

void AiSteer::LookAtDirection(Vec3 direction) {
  direction = Unit(rb.ToPlane(direction));
  // Unit returns length 1 or 0, so this catches just the missing direction, for which atan2 would
  // give a made-up heading of 0.
  if (Dot(direction, direction) <= 0.001f) return;
  LookAtDirection(VectorToOrientation(direction, rb.is3D()) * kRad2Deg);
}

void AiSteer::LookAtDirection(const Quat& rotation) {
  Vec3 r = rotation.Rotate({1, 0, 0});
  LookAtDirection(VectorToOrientation(r, rb.is3D()) * kRad2Deg);
}

void AiSteer::LookAtDirection(float angle) {
  // Eases rather than turning at a fixed rate: turnSpeed 20 with a 0.02 s step covers 0.4 of what
  // remains, so 90 degrees left become 54, then 32.4.
  rb.SetHeading(LerpAngle(rb.heading(), angle, turnSpeed * Time::deltaTime));
}

bool AiSteer::IsFacing(Vec3 target, float cosineValue) const {
  Vec3 facing = Unit(transform().right());
  Vec3 toTarget = Unit(rb.ToPlane(target) - rb.position());
  // A target at the body's own position gives a cosine of 0, so it counts as in front but fails
  // any positive cosineValue.
  return Dot(facing, toTarget) >= cosineValue;
}

Vec3 AiSteer::OrientationToVector(float orientation, bool is3D) {
  if (is3D) return {std::cos(orientation), 0, std::sin(-orientation)};
  return {std::cos(orientation), std::sin(orientation), 0};
}

float AiSteer::VectorToOrientation(Vec3 direction, bool is3D) {
  // The minus matches OrientationToVector, and both must keep it: direction (0, 0, 1) gives -90
  // degrees, which converts back to (0, 0, 1).
  if (is3D) return -std::atan2(direction.z, direction.x);
  return std::atan2(direction.y, direction.x);
}

void AiSteer::Register(Module& m) {
  m.Type<AiSteer>("AiSteer")
      .Field("maxVelocity", &AiSteer::maxVelocity)
      .Field("maxAcceleration", &AiSteer::maxAcceleration)
      .Field("turnSpeed", &AiSteer::turnSpeed)
      .Field("targetRadius", &AiSteer::targetRadius)
      .Field("slowRadius", &AiSteer::slowRadius)
      .Field("timeToTarget", &AiSteer::timeToTarget)
      .Field("smoothing", &AiSteer::smoothing)
      .Field("numSamplesForSmoothing", &AiSteer::numSamplesForSmoothing)
      .Field("is3D", &AiSteer::is3D)
      .Field("IsSMove", &AiSteer::IsSMove)
      .Field("Anim", &AiSteer::Anim)
      .Field("Step1", &AiSteer::Step1)
      .Field("Step2", &AiSteer::Step2)
      .Field("Source", &AiSteer::Source);
}

}  // namespace pg
