#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

constexpr float kDt = 1 / 60.0f;

// Seat states of every frame for `frames` frames of 1/60 s.
std::vector<std::array<SeatState, kSeatCount>> PlayFrames(uint32_t seed, int frames, uint32_t mask = 0xF) {
  InputSystem input;
  Autopilot pilot(seed);
  std::vector<std::array<SeatState, kSeatCount>> out;
  for (int f = 0; f < frames; ++f) {
    input.BeginFrame();
    pilot.Step(kDt, input, mask);
    input.EndFrame();
    std::array<SeatState, kSeatCount> states;
    for (int s = 0; s < kSeatCount; ++s) states[s] = input.Seat(s);
    out.push_back(states);
  }
  return out;
}

bool Same(const SeatState& a, const SeatState& b) {
  return a.down == b.down && a.held == b.held && a.up == b.up && a.x == b.x && a.y == b.y;
}

TEST(AutopilotTest, SameSeedSamePlayOtherSeedOtherPlay) {
  auto a = PlayFrames(42, 1200), b = PlayFrames(42, 1200), c = PlayFrames(43, 1200);
  bool allSame = true, anyDiffer = false;
  for (size_t f = 0; f < a.size(); ++f)
    for (int s = 0; s < kSeatCount; ++s) {
      allSame = allSame && Same(a[f][s], b[f][s]);
      anyDiffer = anyDiffer || !Same(a[f][s], c[f][s]);
    }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(anyDiffer);
}

TEST(AutopilotTest, PlaysWithHumanRhythms) {
  auto frames = PlayFrames(7, 60 * 120);
  for (int s = 0; s < kSeatCount; ++s) {
    SCOPED_TRACE(kSeatNames[s]);
    // Run lengths in frames of each button state and of each stick value, whole runs only.
    std::vector<int> held, released, stick;
    int run = 0, stickRun = 0, centred = 0;
    for (size_t f = 1; f < frames.size(); ++f) {
      const SeatState& now = frames[f][s];
      const SeatState& before = frames[f - 1][s];
      ++run;
      if (now.held != before.held) {
        (before.held ? held : released).push_back(run);
        run = 0;
      }
      ++stickRun;
      if (now.x != before.x || now.y != before.y) {
        // Centred twice in a row looks like one long rest, so only moved runs have an upper bound.
        bool rested = before.x == 0 && before.y == 0;
        stick.push_back(rested ? -stickRun : stickRun);
        stickRun = 0;
        if (now.x == 0 && now.y == 0) ++centred;
      }
      EXPECT_LE(std::hypot(now.x, now.y), 1.0f + 1e-5f);
    }
    ASSERT_GT(held.size(), 20u);
    ASSERT_GT(stick.size(), 20u);
    released.erase(released.begin());  // the first run started before the recording
    stick.erase(stick.begin());
    auto within = [](const std::vector<int>& runs, float lo, float hi) {
      for (int r : runs)
        if (r * kDt < lo - kDt || r * kDt > hi + kDt) return false;
      return true;
    };
    EXPECT_TRUE(within(held, 0.15f, 1.2f));
    EXPECT_TRUE(within(released, 0.2f, 1.5f));
    std::vector<int> moved, rested;
    for (int r : stick) (r > 0 ? moved : rested).push_back(std::abs(r));
    EXPECT_TRUE(within(moved, 0.3f, 2.0f));
    EXPECT_TRUE(within(rested, 0.3f, 1e9f));
    EXPECT_GT(centred, 0);
  }
}

TEST(AutopilotTest, LeavesSeatsOutsideTheMaskAlone) {
  auto frames = PlayFrames(3, 600, 0b0101);
  for (const auto& f : frames) {
    EXPECT_FALSE(f[1].held);
    EXPECT_FALSE(f[3].held);
    EXPECT_EQ(f[1].x, 0.0f);
  }

  // A seat taken off the mask while pressed lets go at once.
  InputSystem input;
  Autopilot pilot(3);
  int f = 0;
  for (; f < 600; ++f) {
    input.BeginFrame();
    pilot.Step(kDt, input);
    input.EndFrame();
    if (input.Seat(0).held) break;
  }
  ASSERT_LT(f, 600);
  input.BeginFrame();
  pilot.Step(kDt, input, 0b1110);
  input.EndFrame();
  EXPECT_TRUE(input.Seat(0).up);
  EXPECT_FALSE(input.Seat(0).held);
}

TEST(AutopilotTest, LongFramesStillShowEveryPress) {
  // Ten-second frames: every press and release in between must reach the seat as an edge.
  InputSystem input;
  Autopilot pilot(11);
  int downs = 0;
  for (int f = 0; f < 5; ++f) {
    input.BeginFrame();
    pilot.Step(10.0f, input, 1);
    input.EndFrame();
    downs += input.Seat(0).down ? 1 : 0;
  }
  EXPECT_EQ(downs, 5);
}

}  // namespace
}  // namespace eng
