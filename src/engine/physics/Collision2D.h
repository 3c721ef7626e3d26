#pragma once
// What a contact callback receives.

#include "engine/core/core.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace eng {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;   // world position
  Vec2 normal;  // unit, pointing from the other collider towards this one
};

// At most two points, as Box2D's manifolds have: held in place, so a contact record needs no heap.
class ContactPoints {
 public:
  static constexpr size_t kMax = 2;
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const ContactPoint2D& operator[](size_t i) const {
    assert(i < count_);
    return points_[i];
  }
  const ContactPoint2D& at(size_t i) const {
    assert(i < count_);
    return points_[i < count_ ? i : 0];
  }
  const ContactPoint2D& front() const { return at(0); }
  const ContactPoint2D* begin() const { return points_.data(); }
  const ContactPoint2D* end() const { return points_.data() + count_; }
  void clear() { count_ = 0; }
  void push_back(const ContactPoint2D& p) {
    if (count_ < kMax) points_[count_++] = p;
  }

 private:
  std::array<ContactPoint2D, kMax> points_{};
  size_t count_ = 0;
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other party
  Collider2D* otherCollider = nullptr;  // this party
  GameObject* gameObject = nullptr;     // the other party's object
  Rigidbody2D* rigidbody = nullptr;     // the other party's body, if any
  ContactPoints contacts;
  Vec2 relativeVelocity;  // other's velocity minus this one's, at contact time
  ContactPoint2D GetContact(int i) const { return contacts.at(size_t(i)); }
  int contactCount() const { return int(contacts.size()); }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace eng
