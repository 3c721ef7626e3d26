#include "Random.h"

#include <algorithm>

namespace eng {
namespace {
// SplitMix64 seeding into xoshiro256**: fast, well distributed and the same on every platform.
uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::InitState(uint64_t seed) {
  for (auto& s : g_state) s = SplitMix(seed);
}

uint64_t Random::Next() {
  uint64_t* s = g_state;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint64_t span = uint64_t(int64_t(maxExclusive) - min);
  return int(int64_t(min) + int64_t(Next() % span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 random bits over 2^24 - 1 steps reaches both ends exactly.
  double u = double(Next() >> 40) / double((1ull << 24) - 1);
  // max - min rounds in float, so the top draw can land an ulp past max without the clamp.
  return std::clamp(float(min + (double(max) - double(min)) * u), min, max);
}

float Random::Value() { return Range(0.0f, 1.0f); }
bool Random::Chance() { return (Next() >> 63) != 0; }

}  // namespace eng
