#pragma once
// A Box2D body on an object. The object's transform follows the body after each physics step;
// a direct move of the transform moves the body before the next step.

#include "engine/core/core.h"

class b2Body;

namespace eng {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
 public:
  // Scene fields; code may change them at any time (they reach the body before the next step).
  std::string bodyType = "Dynamic";  // "Dynamic", "Kinematic" or "Static"
  float mass = 1;
  float drag = 0;  // linear damping
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool freezeRotation = false;
  bool isBullet = false;

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degPerSec);
  // Continuous force for this step (Force) or an instant change of momentum (Impulse), at the centre of mass.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vec2 position() const;
  float rotation() const;  // degrees
  // Teleports the body (and its object) at once.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);
  void SetBodyType(const std::string& type);
  bool IsTouching(const class Collider2D& other) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The Box2D body, created on first use; null while inactive.
  b2Body* body() const;

 private:
  friend class PhysicsWorld;
  // The fields as last brought to the body; a difference (or settingsDirty_) applies them again.
  struct Applied {
    int type = -1;  // bodyType as Box2D's b2BodyType
    float mass = 0, drag = 0, angularDrag = 0, gravityScale = 0;
    bool freezeRotation = false, isBullet = false;
  };
  // bodyType as a b2BodyType: "Static", "Kinematic", anything else dynamic (lengths first: cheap).
  int TypeCode() const {
    if (bodyType.size() == 6 && bodyType == "Static") return 0;
    if (bodyType.size() == 9 && bodyType == "Kinematic") return 1;
    return 2;
  }
  bool SettingsChanged() const {
    return settingsDirty_ || applied_.mass != mass || applied_.drag != drag || applied_.angularDrag != angularDrag ||
           applied_.gravityScale != gravityScale || applied_.freezeRotation != freezeRotation ||
           applied_.isBullet != isBullet || applied_.type != TypeCode();
  }
  mutable b2Body* body_ = nullptr;
  Applied applied_;
  bool settingsDirty_ = true;  // the body's fixtures changed (Box2D reset its mass)
  uint64_t pushedVersion_ = 0;  // chain version of the transform the body last agreed with
  bool awakeBeforeStep_ = false;
};

}  // namespace eng
