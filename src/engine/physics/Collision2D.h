#pragma once
// What a contact callback receives.

#include "engine/core/core.h"

#include <vector>

namespace eng {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;   // world position
  Vec2 normal;  // unit, pointing from the other collider towards this one
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other party
  Collider2D* otherCollider = nullptr;  // this party
  GameObject* gameObject = nullptr;     // the other party's object
  Rigidbody2D* rigidbody = nullptr;     // the other party's body, if any
  std::vector<ContactPoint2D> contacts;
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
