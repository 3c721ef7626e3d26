#pragma once
// 2D affine transforms: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "core/Vec.h"

#include <cmath>

namespace eng {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  // Counter-clockwise by radians (in a y-up frame).
  static Affine2 Rotate(float radians) {
    float s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
  }
  static constexpr Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
  static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Translate * Rotate * Scale, the usual placement of an object.
  static Affine2 TRS(Vec2 t, float radians, Vec2 s) { return Translate(t) * Rotate(radians) * Scale(s.x, s.y); }

  // World units to pixels: `centre` at the middle of a `widthPx` x `heightPx` frame, y up,
  // `unitsAcross` world units over the frame's width.
  static constexpr Affine2 WorldView(Vec2 centre, float unitsAcross, float widthPx, float heightPx) {
    float s = widthPx / unitsAcross;
    return {s, 0, 0, -s, widthPx * 0.5f - centre.x * s, heightPx * 0.5f + centre.y * s};
  }
  // Canvas units (a `refW` x `refH` reference screen, origin at its centre, y up) to pixels,
  // scaled to fit inside the frame and centred in it.
  static constexpr Affine2 CanvasView(float widthPx, float heightPx, float refW = 1920, float refH = 1080) {
    float s = widthPx / refW < heightPx / refH ? widthPx / refW : heightPx / refH;
    return {s, 0, 0, -s, widthPx * 0.5f, heightPx * 0.5f};
  }

  // This after `o`: (A * B).Apply(p) == A.Apply(B.Apply(p)).
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The linear part only (directions, offsets).
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // Geometric mean scale, the factor that lengths grow by on average.
  float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
  // The inverse; a singular transform gives the identity (nothing to undo).
  Affine2 Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace eng
