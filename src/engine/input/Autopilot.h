#pragma once
// Casual human-like play for headless runs: presses seat buttons and moves sticks from its own
// generator, so the game's seeded draws are not disturbed. Where the game offers a hint for a seat
// (AutopilotHints) the autopilot follows it the way a person would: late, a little off, and now and
// then wrong. Without a hint it taps and sweeps the stick at random.

#include "InputTypes.h"

#include <array>
#include <cstdint>
#include <random>

namespace eng {

class InputSystem;

class Autopilot {
 public:
  // The same seed and the same Step calls give the same input on every platform.
  explicit Autopilot(uint32_t seed);
  // Advances by `dt` seconds and feeds the seats in `seatMask` (bit per seat) through the
  // autopilot source of `input`; seats that leave the mask are released and centred. Call between
  // BeginFrame and EndFrame.
  void Step(float dt, InputSystem& input, uint32_t seatMask = 0xF);

 private:
  struct SeatPlan {
    bool held = false;
    bool driving = false;  // the seat was in the mask at the last step
    float buttonTimer = 0, stickTimer = 0;
    float x = 0, y = 0;        // where the stick is now
    float aimX = 0, aimY = 0;  // where the hand is taking it
    bool wantPress = false;    // what the last look at the game decided
    float lookTimer = 0;       // to the next look at the hint
    bool wrong = false;        // this look went the wrong way
  };

  // Uniform in [lo, hi], built from the raw engine output because the standard distributions
  // differ between libraries.
  float Range(float lo, float hi);
  void RandomAim(SeatPlan& plan);
  void FollowHint(SeatPlan& plan, int seat, float dt, InputSystem& input);
  void Wander(SeatPlan& plan, int seat, float dt, InputSystem& input);

  std::mt19937 rng_;
  std::array<SeatPlan, kSeatCount> seats_{};
};

}  // namespace eng
