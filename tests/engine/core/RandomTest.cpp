/*
 * Checks the ranges and the repeatability of the shared random generator. InitState sets its
 * sequence, so each loop of draws is seeded first and gives the same numbers in every run. Integer
 * ranges leave out their top, while float ranges include it.
 */
#include "engine/EngineFixture.h"

#include <set>

namespace eng::test {
namespace {

TEST(RandomTest, IntegerRangeIsHalfOpen) {
  struct Case {
    int min, max;
  };
  for (Case c : {Case{0, 3}, Case{-2, 2}, Case{7, 8}, Case{-5, -1}}) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // With the top left out, -2..2 can give -2, -1, 0 and 1, which is 2 - (-2) = 4 values.
    EXPECT_EQ(int(seen.size()), c.max - c.min) << "every value turns up";
  }
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
  // A reversed range counts as empty too and gives its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIsClosedAndStaysInside) {
  struct Case {
    float min, max;
  };
  // Between 16777216 and 16777218 floats lie 2 apart, so the two ends are the only values that can
  // come back.
  for (Case c : {Case{0, 1}, Case{0.1f, 0.3f}, Case{-1e7f, 1e7f}, Case{16777216.0f, 16777218.0f}, Case{-3, -2.9f}}) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    Random::InitState(7);
    // The extremes start at opposite ends, so the first draw replaces both or equals them.
    float lo = c.max, hi = c.min;
    for (int i = 0; i < 20000; ++i) {
      float v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    float span = c.max - c.min;
    EXPECT_LT(lo - c.min, span * 0.01f) << "draws reach down to the bottom";
    EXPECT_LT(c.max - hi, span * 0.01f) << "and up to the top";
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FloatRangeReachesButNeverPassesItsTop) {
  // Seed 159 draws the top of the 24-bit scale at draw 30240, where a rounded max - min used to
  // overshoot this range by an ulp.
  const float lo = -395334.812f, hi = 998081.125f;
  Random::InitState(159);
  int tops = 0;
  // 40000 draws are enough to pass draw 30240, which the seed was chosen for.
  for (int i = 0; i < 40000; ++i) {
    float v = Random::Range(lo, hi);
    ASSERT_LE(v, hi) << "draw " << i;
    ASSERT_GE(v, lo) << "draw " << i;
    tops += v == hi;
  }
  EXPECT_GE(tops, 1) << "the top itself is a possible draw";
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  auto draw = [](uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      // Integer, float and chance draws are mixed so that the sequence has to match across all
      // three kinds.
      out.push_back(float(Random::Range(0, 1000)));
      out.push_back(Random::Range(-1.0f, 1.0f));
      out.push_back(Random::Chance() ? 1.0f : 0.0f);
    }
    return out;
  };
  EXPECT_EQ(draw(123), draw(123));
  EXPECT_NE(draw(123), draw(124));
}

}  // namespace
}  // namespace eng::test
