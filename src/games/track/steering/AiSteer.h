#pragma once
// Steering by accelerations: seek, arrive, interpose and facing the way it goes, for bots that
// glide rather than drive. The user calls Steer and a look operation every physics step; while
// IsSMove is clear the body gets no acceleration and stands. A released body plays the walk clip
// when it runs at its top speed and a footstep every quarter second.
//
// Vectors are 3D; a 2D steerer works in the screen plane (z 0) and faces along its right axis,
// a 3D one works in the x-z plane and turns about y.

#include "SteeringBody.h"

#include "engine/engine.h"

#include <deque>

namespace pg {

class AiSteer : public eng::Behaviour {
 public:
  // Scene fields.
  float maxVelocity = 3.5f;      // top speed, units/s
  float maxAcceleration = 10;    // largest acceleration Seek and Arrive return, units/s²
  float turnSpeed = 20;          // share of the remaining turn per second
  float targetRadius = 0.005f;   // Arrive stops dead this close, units
  float slowRadius = 1;          // Arrive slows down inside this distance, units
  float timeToTarget = 0.1f;     // Arrive corrects the speed difference over this many seconds
  bool smoothing = true;         // face the average of the recent velocities
  int numSamplesForSmoothing = 5;
  bool is3D = false;             // work in the x-z plane instead of the screen plane
  bool IsSMove = false;          // released (the controller sets it)
  eng::Ref<eng::Animator> Anim;  // plays the walk and stand clips (default: on the object or a child)
  eng::ClipRef Step1, Step2;     // footsteps
  eng::Ref<eng::AudioSource> Source;  // default: on the object

  // State.
  std::deque<eng::Vec3> velocitySamples;  // oldest first
  float StepTimer = 0;                    // seconds since the last footstep
  SteeringBody rb;

  void Awake() override;
  // A body-less (3D) steerer moves here by the velocity Steer gave it.
  void FixedUpdate() override;

  // Applies `linearAcceleration` for this step (call from FixedUpdate).
  void Steer(eng::Vec3 linearAcceleration);
  // Full `maxSeekAccel` (default maxAcceleration) straight towards the target.
  eng::Vec3 Seek(eng::Vec3 targetPosition, float maxSeekAccel) const;
  eng::Vec3 Seek(eng::Vec3 targetPosition) const { return Seek(targetPosition, maxAcceleration); }
  // An acceleration that brings the body to rest at the target; within targetRadius it stops the
  // body at once and returns zero.
  eng::Vec3 Arrive(eng::Vec3 targetPosition);
  // Arrive at the point between two moving bodies, both looked ahead by the time it takes to get there.
  eng::Vec3 Interpose(const SteeringBody& target1, const SteeringBody& target2);
  // Turns towards the direction of motion (its recent average with smoothing).
  void LookWhereYoureGoing();
  // Turns towards a direction, a rotation's heading, or a heading in degrees, by turnSpeed per
  // second along the shorter arc; a zero direction keeps the facing.
  void LookAtDirection(eng::Vec3 direction);
  void LookAtDirection(const eng::Quat& rotation);
  void LookAtDirection(float angle);
  bool IsInFront(eng::Vec3 target) const { return IsFacing(target, 0); }
  // The facing and the way to the target make a cosine of at least cosineValue.
  bool IsFacing(eng::Vec3 target, float cosineValue) const;

  // A heading in radians as a unit vector: (cos o, sin o, 0), or (cos o, 0, -sin o) in 3D.
  static eng::Vec3 OrientationToVector(float orientation, bool is3D);
  // The heading of a direction in radians: atan2(y, x), or -atan2(z, x) in 3D.
  static float VectorToOrientation(eng::Vec3 direction, bool is3D);

  static void Register(eng::Module& m);

 private:
  void PlayClip(const char* clip);
};

}  // namespace pg
