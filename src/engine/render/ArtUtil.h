#pragma once
// Small helpers for art pieces: stable per-index randomness, easing, tints, captions.

#include "ArtRegistry.h"
#include "Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::art {

// Stable pseudo-random in [0, 1) per (index, salt): art must look the same every frame.
inline float Hash(int i, int salt = 0) {
  uint32_t h = uint32_t(i) * 0x9E3779B1u ^ (uint32_t(salt) + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return float(h & 0xFFFFFF) / float(0x1000000);
}
inline float Range(int i, int salt, float lo, float hi) { return lo + (hi - lo) * Hash(i, salt); }

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float EaseOutCubic(float t) {
  t = 1 - Clamp01(t);
  return 1 - t * t * t;
}
// Overshoots a little before settling: the "pop" of cartoon UI.
inline float EaseOutBack(float t, float overshoot = 1.9f) {
  t = Clamp01(t) - 1;
  return 1 + t * t * ((overshoot + 1) * t + overshoot);
}
inline float SmoothStep(float a, float b, float x) {
  float t = Clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

inline Color TintOr(const ArtParams& p, Color fallback) { return p.tint.a == 0 ? fallback : p.tint; }
inline float MinSide(const ArtParams& p) { return std::min(std::fabs(p.size.x), std::fabs(p.size.y)); }

// A seat's corner plate of size `s` (canvas units): a pill in `fill` with its shadow, a darker rim,
// a gradient and a shine. Returns the rim's width, for the icon and label drawn over it.
inline float SeatPlate(Painter& p, Vec2 s, Color fill) {
  const float h = std::min(s.x, s.y);
  const float line = std::clamp(h * 0.06f, 3.0f, 6.0f);
  p.RoundedRectShadow({0, 0}, s, h * 0.5f, p.ScreenDir({0, -1}) * (h * 0.08f), h * 0.25f);
  p.OutlinedRoundedRect({0, 0}, s, h * 0.5f, fill.Darker(0.3f), line);
  p.GradientRoundedRect({0, line * 0.5f}, s - Vec2{line * 2.2f, line * 3.0f}, h * 0.5f - line, fill.Lighter(0.2f),
                        fill);
  p.RoundedRect({0, s.y * 0.2f}, {s.x - h * 0.9f, h * 0.16f}, h * 0.08f, Palette::White().WithAlpha(70));
  return line;
}

// Caption style for text on HUD pieces: white, bold, dark outline.
inline TextStyle Caption(Color fill = Palette::White(), Color outline = Palette::Outline(), float outlineUnits = 0) {
  TextStyle s;
  s.color = fill;
  s.outline = outline;
  s.outlinePx = outlineUnits;
  return s;
}

}  // namespace eng::art
