#pragma once
// Joints between two bodies, set in scenes: a hinge (revolute, with angle limits and a motor) and
// a distance joint (a rod or a rope). The joint sits on an object with a Rigidbody2D and names the
// other body; it is made once both bodies exist, and breaks (removes itself from the world) when
// the force holding it together exceeds breakForce.

#include "engine/core/core.h"

#include <limits>

class b2Joint;
class b2World;
class b2Body;

namespace eng {

class Rigidbody2D;

// An angle range in degrees, written [lower, upper]; lower above upper is refused at load.
struct JointAngleLimits {
  float min = 0, max = 0;
};

class Joint2D : public Behaviour {
 public:
  Ref<Rigidbody2D> connectedBody;  // the other body (required)
  Vec2 anchor{0, 0};               // on this body, local units
  Vec2 connectedAnchor{0, 0};      // on the other body, local units
  bool autoConfigureConnectedAnchor = true;  // connectedAnchor from where anchor is at creation
  bool enableCollision = false;              // the two bodies still touch each other
  float breakForce = std::numeric_limits<float>::infinity();  // newtons; above it the joint breaks

  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The Box2D joint, made on first need; null before both bodies exist and once broken.
  b2Joint* joint();
  bool broken() const { return broken_; }
  // The force holding the joint together at the last step, newtons.
  float reactionForce() const;

 protected:
  virtual b2Joint* Make(b2World& world, b2Body* a, b2Body* b) = 0;
  Vec2 WorldAnchor() const;
  Vec2 ConnectedWorldAnchor() const;
  void Release();

 private:
  friend class JointGoodbye;
  b2Joint* joint_ = nullptr;
  bool broken_ = false;
};

class HingeJoint2D : public Joint2D {
 public:
  bool useLimits = false;
  JointAngleLimits limits;   // of this body's angle relative to the other's, degrees
  bool useMotor = false;
  float motorSpeed = 0;      // degrees per second
  float maxMotorTorque = 0;  // newton metres
  // Degrees this body is turned relative to the other since the joint was made.
  float jointAngle();

 protected:
  b2Joint* Make(b2World& world, b2Body* a, b2Body* b) override;
};

class DistanceJoint2D : public Joint2D {
 public:
  bool autoConfigureDistance = true;  // the distance at creation
  float distance = 1;                 // units between the anchors
  bool maxDistanceOnly = false;       // a rope: only the far end holds
  float frequency = 0;                // springiness, hertz (0 = rigid)
  float dampingRatio = 0;

 protected:
  b2Joint* Make(b2World& world, b2Body* a, b2Body* b) override;
};

// Registers the joint types with the type registry.
void RegisterJointTypes();

}  // namespace eng

namespace eng {
// [lower, upper] in degrees; lower above upper is an error.
template <>
struct FieldCodec<JointAngleLimits> {
  static std::string Name() { return "angle limits"; }
  static bool Decode(const nlohmann::json& j, JointAngleLimits& out, FieldContext&, std::string& err) {
    if (!j.is_array() || j.size() != 2) {
      err = "expected [lower, upper] in degrees, got " + JsonKindName(j);
      return false;
    }
    JointAngleLimits l;
    if (!DecodeSceneNumber(j[0], l.min, err) || !DecodeSceneNumber(j[1], l.max, err)) return false;
    if (l.min > l.max) {
      err = "lower limit " + j[0].dump() + " is above upper limit " + j[1].dump();
      return false;
    }
    out = l;
    return true;
  }
};
}  // namespace eng
