/*
 * Runs the autopilot against a real InputSystem and judges the seat states it produces, frame by
 * frame. Each frame goes BeginFrame, Step, EndFrame, and the seats are read after that. The tests
 * cover repeatability by seed, the timing of taps, smooth stick motion, reaction to hints from the
 * game, the seat mask and very long frames. Play is random but seeded, so the limits are ranges
 * while the outcome for a given seed stays the same.
 */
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

// Compares the stick values exactly, with no tolerance, as the same seed must give the same play.
bool Same(const SeatState& a, const SeatState& b) {
  return a.down == b.down && a.held == b.held && a.up == b.up && a.x == b.x && a.y == b.y;
}

TEST(AutopilotTest, SameSeedSamePlayOtherSeedOtherPlay) {
  auto a = PlayFrames(42, 1200), b = PlayFrames(42, 1200), c = PlayFrames(43, 1200);
  bool allSame = true, anyDiffer = false;
  // One differing seat in one frame is enough for anyDiffer, while allSame needs all four seats to
  // match in each of the 1200 frames.
  for (size_t f = 0; f < a.size(); ++f)
    for (int s = 0; s < kSeatCount; ++s) {
      allSame = allSame && Same(a[f][s], b[f][s]);
      anyDiffer = anyDiffer || !Same(a[f][s], c[f][s]);
    }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(anyDiffer);
}

TEST(AutopilotTest, TapsAndSweepsLikeACasualPlayer) {
  auto frames = PlayFrames(7, 60 * 120);
  for (int s = 0; s < kSeatCount; ++s) {
    SCOPED_TRACE(kSeatNames[s]);
    // Run lengths in frames of each button state, whole runs only.
    std::vector<int> held, released;
    int run = 0, centred = 0;
    // Starts at 1 because each frame is compared with the one before it.
    for (size_t f = 1; f < frames.size(); ++f) {
      const SeatState& now = frames[f][s];
      const SeatState& before = frames[f - 1][s];
      ++run;
      // A change ends the run of the previous state. With changes at frames 10 and 16, run has
      // counted to 6 at the second one, which stands for frames 10 to 15 or 0.1 s. The run still
      // going at the end is not recorded.
      if (now.held != before.held) {
        (before.held ? held : released).push_back(run);
        run = 0;
      }
      // The hand moves the stick, it never jumps.
      EXPECT_LE(std::hypot(now.x - before.x, now.y - before.y), 6.0f * kDt + 1e-4f);
      EXPECT_LE(std::hypot(now.x, now.y), 1.0f + 1e-5f);
      if (now.x == 0 && now.y == 0 && (before.x != 0 || before.y != 0)) ++centred;
    }
    ASSERT_GT(held.size(), 40u);
    // There is a first element to erase, because held and released runs alternate and more than 40
    // held ones were just asserted.
    released.erase(released.begin());  // the first run started before the recording
    // Allows one frame of slack at both ends, since a time seldom fills whole frames. A 0.06 s tap
    // may show for 3 frames, 0.05 s, which passes the lower limit of about 0.043 s.
    auto within = [](const std::vector<int>& runs, float lo, float hi) {
      for (int r : runs)
        if (r * kDt < lo - kDt || r * kDt > hi + kDt) return false;
      return true;
    };
    EXPECT_TRUE(within(held, 0.06f, 0.3f)) << "short taps, never a long blind hold";
    EXPECT_TRUE(within(released, 0.25f, 1.4f));
    EXPECT_GT(centred, 0) << "now and then the stick is let go";
  }
}

TEST(AutopilotTest, FollowsAGameHintLateAndALittleOff) {
  // Hints are shared static state, not part of a pilot, so the test starts from none and clears
  // its own offer at the end.
  AutopilotHints::Reset();
  int owner = 0;
  bool press = true;
  // The hint reads press by reference, so changing the variable later changes the hint without a
  // new offer. The address of owner identifies the offer when it is cleared.
  AutopilotHints::Offer(0, &owner, [&] { return AutopilotHint{press, 1, 0}; });
  InputSystem input;
  Autopilot pilot(5);
  int heldFrames = 0, pointedRight = 0, frames = 60 * 60;
  for (int f = 0; f < frames; ++f) {
    input.BeginFrame();
    pilot.Step(kDt, input, 1);
    input.EndFrame();
    heldFrames += input.Seat(0).held;
    const SeatState& st = input.Seat(0);
    // Counts frames with the stick more than half out and within 0.5 radians, about 29 degrees, of
    // straight right.
    pointedRight += std::hypot(st.x, st.y) > 0.5f && std::fabs(std::atan2(st.y, st.x)) < 0.5f;
  }
  EXPECT_GT(heldFrames, frames * 3 / 4) << "holds while the game says so";
  EXPECT_LT(heldFrames, frames) << "but not every moment";
  EXPECT_GT(pointedRight, frames * 3 / 4);
  // The game changes its mind: the hand follows within a look or two.
  press = false;
  int lag = 0;
  // Counts frames until the button is let go and gives up after one second. The lag would be 0 if
  // the seat were already released when the hint changed, which the check for at least 1 rules
  // out.
  for (; lag < 60 && input.Seat(0).held; ++lag) {
    input.BeginFrame();
    pilot.Step(kDt, input, 1);
    input.EndFrame();
  }
  EXPECT_GE(lag, 1);
  EXPECT_LT(lag, 60);
  AutopilotHints::Clear(0, &owner);
  EXPECT_FALSE(AutopilotHints::Offered(0));
}

TEST(AutopilotTest, LeavesSeatsOutsideTheMaskAlone) {
  // The mask has one bit per seat: 0b0101 plays seats 0 and 2 and leaves 1 and 3 idle.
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
  // Without a press found in these ten seconds, the release check below would have nothing to
  // release.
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
    // Going by the tap limits tested above, a press and a pause last at most about 1.7 s, so
    // several presses fit in ten seconds. The flag still counts once per frame, hence 5 in total.
    downs += input.Seat(0).down ? 1 : 0;
  }
  EXPECT_EQ(downs, 5);
}

}  // namespace
}  // namespace eng
