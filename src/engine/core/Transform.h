#pragma once
// Position, rotation and scale of an object relative to its parent. Drawing and physics use the
// x-y plane; a 2D rotation is a rotation about z.

#include "Vec.h"

#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};

  // World-space values, derived from the parent chain on every call.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  // The object's local axes in world space.
  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
  // Turns about the screen axis by degrees (counter-clockwise), in world space.
  void RotateZ(float degrees);
  // World rotation about z in degrees.
  float angleZ() const { return rotation().ZDegrees(); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Grows whenever the local pose or the parent of this transform changed since it was last looked
  // at (the fields are compared with a copy, so direct writes count too). Within one round of looks
  // (NewLook) a transform is compared once; its own setters count at once.
  uint64_t version() const { return lookedRound_ == lookRound_ ? version_ : Look(); }
  // Grows whenever this transform or any parent changed: the world pose may differ only then.
  // (Defined with GameObject, whose transforms it walks.)
  inline uint64_t chainVersion() const;
  // Grows whenever the scale of this transform or any parent, or a parent, changed: the only
  // changes that can give lossyScale() another value.
  inline uint64_t chainScaleVersion() const;
  // Starts a round of looks (the physics step does, before it compares transforms with bodies).
  static void NewLook() { ++lookRound_; }

  Transform* parent() const;
  // Reparents, keeping the world pose when worldPositionStays.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const;
  // Child path relative to this object, "A/B/C"; null when absent.
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class World;
  // The first look of a round: compares the fields with the copy of the last look.
  uint64_t Look() const;
  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  mutable uint64_t version_ = 1;
  mutable uint64_t scaleVersion_ = 1;
  mutable uint64_t lookedRound_ = 0;
  static inline uint64_t lookRound_ = 1;
  mutable Vec3 seenPosition_{};
  mutable Quat seenRotation_{};
  mutable Vec3 seenScale_{1, 1, 1};
  mutable const GameObject* seenParent_ = nullptr;
};

}  // namespace eng
