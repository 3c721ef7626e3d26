#pragma once
// The one seeded generator behind every game draw, so a seed and the same inputs replay a match.

#include <cstdint>

namespace eng {

class Random {
 public:
  // Reseeds the game's generator; called once at start-up (and by tests).
  static void InitState(uint64_t seed);
  // Uniform integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform float in [min, max] (both ends included).
  static float Range(float min, float max);
  // Uniform float in [0, 1].
  static float Value();
  // Even chance.
  static bool Chance();

 private:
  static uint64_t Next();
};

}  // namespace eng
