#pragma once
// The race's art pieces and the drawing helpers the track shares. Private to the folder.

#include <cstdint>

#include "engine/engine.h"

namespace pg::raceart {

// Registers "RaceCar", "RaceCarFlash", "SpeedPad", "FinishLine", "Checkpoint", "LapBadge" and
// "CarExplosion" with the built-in art (once).
void Register();

// Stable pseudo-random in [0, 1) per (index, salt), so art looks the same every frame.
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

}  // namespace pg::raceart
