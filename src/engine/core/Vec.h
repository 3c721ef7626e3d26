/*
 * Gives plain float vectors and a quaternion with inline arithmetic. Angles are radians in Rotated
 * and degrees in Quat, which converts with kDeg2Rad and kRad2Deg. Quat's rotation results hold
 * only for unit length, which Identity, AboutZ and Euler produce and products keep up to rounding;
 * nothing here renormalises.
 */
#pragma once
// Small value types shared by every engine folder: 2D and 3D vectors and rotations.

#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root: to test for a length under 3, compare with 9.
  constexpr float SqrLength() const { return x * x + y * y; }
  // Unit vector, or zero for a (near) zero vector.
  Vec2 Normalized() const {
    float l = Length();
    // The limit keeps a tiny length out of the division; (3, 4) has length 5 and gives (0.6, 0.8).
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // Counter-clockwise rotation by radians.
  Vec2 Rotated(float rad) const {
    float c = std::cos(rad), s = std::sin(rad);
    return {c * x - s * y, s * x + c * y};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is wanted and lands at z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// Unit quaternion rotation (w, x, y, z). 2D rotations are rotations about z.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;
  static constexpr Quat Identity() { return {}; }
  // A quaternion holds half the angle: 90 degrees gives an h of 45 degrees, so w and z are both
  // about 0.707.
  static Quat AboutZ(float degrees) {
    float h = degrees * kDeg2Rad * 0.5f;
    return {std::cos(h), 0, 0, std::sin(h)};
  }
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  // The right operand turns first, so a * b and b * a differ in general.
  Quat operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
  }
  Vec3 Rotate(Vec3 v) const;
  // Negating the vector part inverts only a unit quaternion; there is no division by the squared
  // length.
  Quat Inverse() const { return {w, -x, -y, -z}; }
  // Angle about z in degrees, in (-180, 180]; exact for pure z rotations.
  float ZDegrees() const;
  // q and -q turn alike but compare unequal.
  bool operator==(const Quat&) const = default;
};

inline Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied z, then x, then y, the usual order for game engines.
  Quat qx{std::cos(xDeg * kDeg2Rad * 0.5f), std::sin(xDeg * kDeg2Rad * 0.5f), 0, 0};
  Quat qy{std::cos(yDeg * kDeg2Rad * 0.5f), 0, std::sin(yDeg * kDeg2Rad * 0.5f), 0};
  Quat qz = AboutZ(zDeg);
  return qy * qx * qz;
}

inline Vec3 Quat::Rotate(Vec3 v) const {
  // v' = q v q*, expanded.
  float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
  // (tx, ty, tz) is twice the cross product of (x, y, z) with v; this adds w times it and a second
  // cross product to v.
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

inline float Quat::ZDegrees() const {
  // Follows where the x axis goes and measures that direction in the xy plane, so AboutZ(270)
  // reads as about -90.
  Vec3 r = Rotate({1, 0, 0});
  return std::atan2(r.y, r.x) * kRad2Deg;
}

}  // namespace eng
