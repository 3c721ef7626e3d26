#include "Autopilot.h"

#include "InputSystem.h"

#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr float kHeldMin = 0.15f, kHeldMax = 1.2f;
constexpr float kReleasedMin = 0.2f, kReleasedMax = 1.5f;
constexpr float kStickMin = 0.3f, kStickMax = 2.0f;
// Players often let go of the stick; about one change in four centres it.
constexpr float kCentredChance = 0.25f;

}  // namespace

Autopilot::Autopilot(uint32_t seed) : rng_(seed) {
  // Staggered first presses, so seats do not all start in step.
  for (SeatPlan& plan : seats_) {
    plan.buttonTimer = Range(kReleasedMin, kReleasedMax);
    plan.stickTimer = Range(kStickMin, kStickMax);
  }
}

float Autopilot::Range(float lo, float hi) {
  float unit = static_cast<float>(rng_() >> 8) * (1.0f / 16777215.0f);
  return lo + (hi - lo) * unit;
}

void Autopilot::NewStick(SeatPlan& plan) {
  if (Range(0, 1) < kCentredChance) {
    plan.x = plan.y = 0;
    return;
  }
  constexpr float kTwoPi = 6.28318531f;
  float angle = Range(0, kTwoPi);
  float magnitude = Range(0.5f, 1.0f);
  plan.x = std::cos(angle) * magnitude;
  plan.y = std::sin(angle) * magnitude;
}

void Autopilot::Step(float dt, InputSystem& input, uint32_t seatMask) {
  if (!(dt > 0)) dt = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    SeatPlan& plan = seats_[s];
    if (!(seatMask & (1u << s))) {
      if (plan.driving) input.SetSyntheticSeat(SyntheticSource::Autopilot, s, false, std::pair{0.0f, 0.0f});
      plan.driving = false;
      plan.held = false;
      continue;
    }
    plan.driving = true;
    plan.buttonTimer -= dt;
    // A long frame can hold several changes; each is sent, so a short press is still seen.
    while (plan.buttonTimer <= 0) {
      plan.held = !plan.held;
      plan.buttonTimer += plan.held ? Range(kHeldMin, kHeldMax) : Range(kReleasedMin, kReleasedMax);
      input.SetSyntheticSeat(SyntheticSource::Autopilot, s, plan.held, std::nullopt);
    }
    plan.stickTimer -= dt;
    while (plan.stickTimer <= 0) {
      NewStick(plan);
      plan.stickTimer += Range(kStickMin, kStickMax);
    }
    input.SetSyntheticSeat(SyntheticSource::Autopilot, s, plan.held, std::pair{plan.x, plan.y});
  }
}

}  // namespace eng
