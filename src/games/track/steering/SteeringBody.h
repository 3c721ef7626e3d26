#pragma once
// The body a steering behaviour moves: position, velocity and heading in the screen plane, or for a
// "3D" object in the x-z plane turning about the vertical axis. It drives the object's Rigidbody2D
// when it has one; an object without one (every 3D object) is moved by the wrapper itself, so call
// Integrate once per physics step.

#include "engine/engine.h"

namespace pg {

class SteeringBody {
 public:
  SteeringBody() = default;
  // Wraps `object` (not owned; it must outlive the wrapper's use).
  SteeringBody(eng::GameObject& object, bool is3D);

  explicit operator bool() const { return object_ != nullptr; }
  bool is3D() const { return is3D_; }
  eng::GameObject* object() const { return object_; }

  // World position in the body's plane (z 0 in 2D, y 0 in 3D).
  eng::Vec3 position() const;
  eng::Vec3 velocity() const;
  void SetVelocity(eng::Vec3 v);
  // Heading in degrees: about z in 2D, about y in 3D (0 along +x either way).
  float heading() const;
  void SetHeading(float degrees);
  // `v` with its off-plane part dropped.
  eng::Vec3 ToPlane(eng::Vec3 v) const;
  // A body-less object moves by its velocity for `dt` seconds; a Rigidbody2D moves by itself.
  void Integrate(float dt);

 private:
  eng::GameObject* object_ = nullptr;
  eng::Rigidbody2D* rb_ = nullptr;
  bool is3D_ = false;
  eng::Vec3 ownVelocity_{};
};

}  // namespace pg
