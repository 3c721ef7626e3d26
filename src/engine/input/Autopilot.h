#pragma once
// Random human-like play for headless runs: presses and releases seat buttons and moves sticks
// from its own generator, so the game's seeded draws are not disturbed.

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
  // autopilot source of `input`; seats that leave the mask are released and centred.
  // Buttons stay down 0.15-1.2 s and up 0.2-1.5 s; the stick turns every 0.3-2 s, sometimes to
  // centre. Call between BeginFrame and EndFrame.
  void Step(float dt, InputSystem& input, uint32_t seatMask = 0xF);

 private:
  struct SeatPlan {
    bool held = false;
    bool driving = false;  // the seat was in the mask at the last step
    float buttonTimer = 0, stickTimer = 0;
    float x = 0, y = 0;
  };

  // Uniform in [lo, hi], built from the raw engine output because the standard distributions
  // differ between libraries.
  float Range(float lo, float hi);
  void NewStick(SeatPlan& plan);

  std::mt19937 rng_;
  std::array<SeatPlan, kSeatCount> seats_{};
};

}  // namespace eng
