#pragma once
// Collider shapes. A collider joins the nearest active Rigidbody2D on its object or a parent;
// without one it gets a static body of its own that follows its transform.

#include "engine/core/core.h"

#include <cstring>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
  Vec2 offset{};
  float friction = 0.4f;
  float bounciness = 0;
  float density = 1;

  // The body this collider is part of (null when it uses its own static body).
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  bool IsTouching(const Collider2D& other) const;
  // World-space box that bounds the collider.
  void Bounds(Vec2& min, Vec2& max) const;
  // Closest point of the collider's shapes to p (p itself when inside), world space.
  Vec2 ClosestPoint(Vec2 p) const;

  // The nearest active Rigidbody2D on this object or a parent.
  Rigidbody2D* GetComponentInParentBody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Shapes in the body's frame: `toBody` maps collider-local points (already scaled) to body space.
  virtual void BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                           std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
  // A digest of the fields the fixtures are made from; when it changes they are rebuilt before the next step.
  // Circles and boxes compare the fields' bits instead (ShapeWords), so they add nothing to it.
  virtual uint64_t ShapeHash() const;

 protected:
  // Circles and boxes keep the bits of their fields instead of a digest: a compare of a few words
  // before every step, without a virtual call.
  enum class Kind : uint8_t { Other, Circle, Box };
  explicit Collider2D(Kind kind) : kind_(kind) {}
  Collider2D() = default;

 private:
  friend class PhysicsWorld;
  static constexpr int kWords = 9;
  // The shape's fields as bits (circles and boxes): the common fields, then the shape's own
  // (defined below the shapes, as ShapeChanged).
  inline void ShapeWords(uint32_t (&w)[kWords]) const;
  // Whether a field the fixtures were made from changed since KeepShape (defined below the shapes:
  // it runs for every collider before every step).
  inline bool ShapeChanged() const;
  static uint32_t Bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
  void KeepShape();
  Kind kind_ = Kind::Other;
  uint32_t builtWords_[kWords] = {};
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  Vec3 builtScale_{1, 1, 1};
  uint64_t builtHash_ = 0;
  // What a push compares: a collider on a body moves with it, so only a scale can change its shapes;
  // one with a body of its own follows its whole pose.
  uint64_t PushVersion() const { return attached_ ? transform().chainScaleVersion() : transform().chainVersion(); }
  uint64_t pushedVersion_ = 0;  // PushVersion() when the fixtures were last checked
  uint64_t queryMark_ = 0;      // the overlap query that listed it last
  bool registered_ = false;
};

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Kind::Circle) {}
  float radius = 0.5f;
  void BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Kind::Box) {}
  Vec2 size{1, 1};
  float edgeRadius = 0;
  void BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size{0.5f, 1};
  std::string direction = "Vertical";  // or "Horizontal"
  void BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;
  uint64_t ShapeHash() const override;
};

// The digest of an outline, hashed again only when the points differ from the copy it was made of
// (a compare of the bytes is far cheaper than hashing them before every step).
class OutlineDigest {
 public:
  uint64_t Of(const std::vector<Vec2>& points) const;

 private:
  mutable std::vector<Vec2> seen_;
  mutable uint64_t hash_ = 0;
  mutable bool valid_ = false;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;  // convex, at most 8; concave outlines are split in fans
  void BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;
  uint64_t ShapeHash() const override;

 private:
  OutlineDigest digest_;
};

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  bool loop = false;
  void BuildShapes(const std::function<Vec2(Vec2)>& toBody, float scale,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;
  uint64_t ShapeHash() const override;

 private:
  OutlineDigest digest_;
};

inline void Collider2D::ShapeWords(uint32_t (&w)[kWords]) const {
  w[0] = Bits(offset.x);
  w[1] = Bits(offset.y);
  w[2] = uint32_t(isTrigger);
  w[3] = Bits(friction);
  w[4] = Bits(bounciness);
  w[5] = Bits(density);
  if (kind_ == Kind::Circle) {
    w[6] = Bits(static_cast<const CircleCollider2D*>(this)->radius);
    w[7] = w[8] = 0;
  } else {
    auto* box = static_cast<const BoxCollider2D*>(this);
    w[6] = Bits(box->size.x);
    w[7] = Bits(box->size.y);
    w[8] = Bits(box->edgeRadius);
  }
}

inline bool Collider2D::ShapeChanged() const {
  if (kind_ == Kind::Other) return ShapeHash() != builtHash_;
  uint32_t w[kWords];
  ShapeWords(w);
  uint32_t diff = 0;
  for (int i = 0; i < kWords; ++i) diff |= w[i] ^ builtWords_[i];
  return diff != 0;
}

}  // namespace eng
