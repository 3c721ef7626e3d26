#include "Autopilot.h"

#include "AutopilotHint.h"
#include "InputSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

// Random play: short taps with pauses between them, and a stick that drifts to a new aim every
// so often. Long blind holds drive a character off the map, which no casual player does.
constexpr float kTapMin = 0.06f, kTapMax = 0.3f;
constexpr float kPauseMin = 0.25f, kPauseMax = 1.4f;
constexpr float kAimMin = 0.4f, kAimMax = 2.0f;
constexpr float kCentredChance = 0.25f;  // about one new aim in four lets go of the stick
// Following a hint: a person looks at the game every 0.12-0.35 s, aims within about 25 degrees of
// the best way, and gets one look in twelve wrong.
constexpr float kLookMin = 0.12f, kLookMax = 0.35f;
constexpr float kAimJitter = 0.45f;  // radians
constexpr float kWrongChance = 1.0f / 12.0f;
// How fast the hand moves the stick, in stick lengths per second.
constexpr float kHandSpeed = 6.0f;
constexpr float kTwoPi = 6.28318531f;

}  // namespace

Autopilot::Autopilot(uint32_t seed) : rng_(seed) {
  // Staggered first moves, so seats do not all start in step.
  for (SeatPlan& plan : seats_) {
    plan.buttonTimer = Range(kPauseMin, kPauseMax);
    plan.stickTimer = Range(kAimMin, kAimMax);
    plan.lookTimer = Range(kLookMin, kLookMax);
  }
}

float Autopilot::Range(float lo, float hi) {
  float unit = static_cast<float>(rng_() >> 8) * (1.0f / 16777215.0f);
  return lo + (hi - lo) * unit;
}

void Autopilot::RandomAim(SeatPlan& plan) {
  if (Range(0, 1) < kCentredChance) {
    plan.aimX = plan.aimY = 0;
    return;
  }
  float angle = Range(0, kTwoPi);
  float magnitude = Range(0.5f, 1.0f);
  plan.aimX = std::cos(angle) * magnitude;
  plan.aimY = std::sin(angle) * magnitude;
}

void Autopilot::Wander(SeatPlan& plan, int seat, float dt, InputSystem& input) {
  plan.buttonTimer -= dt;
  // A long frame can hold several changes; each is sent, so a short tap is still seen.
  while (plan.buttonTimer <= 0) {
    plan.held = !plan.held;
    plan.buttonTimer += plan.held ? Range(kTapMin, kTapMax) : Range(kPauseMin, kPauseMax);
    input.SetSyntheticSeat(SyntheticSource::Autopilot, seat, plan.held, std::nullopt);
  }
  plan.stickTimer -= dt;
  while (plan.stickTimer <= 0) {
    RandomAim(plan);
    plan.stickTimer += Range(kAimMin, kAimMax);
  }
}

void Autopilot::FollowHint(SeatPlan& plan, int seat, float dt, InputSystem& input) {
  plan.lookTimer -= dt;
  if (plan.lookTimer <= 0) {
    plan.lookTimer += Range(kLookMin, kLookMax);
    std::optional<AutopilotHint> hint = AutopilotHints::For(seat);
    plan.wrong = Range(0, 1) < kWrongChance;
    if (hint && !plan.wrong) {
      plan.wantPress = hint->press;
      float len = std::min(1.0f, std::hypot(hint->x, hint->y));
      if (len > 0.05f) {
        float angle = std::atan2(hint->y, hint->x) + Range(-kAimJitter, kAimJitter);
        plan.aimX = std::cos(angle) * len;
        plan.aimY = std::sin(angle) * len;
      } else {
        plan.aimX = plan.aimY = 0;
      }
    } else {
      plan.wantPress = !plan.wantPress && Range(0, 1) < 0.5f;
      RandomAim(plan);
    }
  }
  if (plan.wantPress != plan.held) {
    plan.held = plan.wantPress;
    input.SetSyntheticSeat(SyntheticSource::Autopilot, seat, plan.held, std::nullopt);
  }
}

void Autopilot::Step(float dt, InputSystem& input, uint32_t seatMask) {
  if (!(dt > 0)) dt = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    SeatPlan& plan = seats_[size_t(s)];
    if (!(seatMask & (1u << s))) {
      if (plan.driving) input.SetSyntheticSeat(SyntheticSource::Autopilot, s, false, std::pair{0.0f, 0.0f});
      plan.driving = false;
      plan.held = false;
      continue;
    }
    plan.driving = true;
    if (AutopilotHints::Offered(s))
      FollowHint(plan, s, dt, input);
    else
      Wander(plan, s, dt, input);
    // The hand takes the stick towards its aim, never in one jump.
    float dx = plan.aimX - plan.x, dy = plan.aimY - plan.y, d = std::hypot(dx, dy), step = kHandSpeed * dt;
    if (d <= step) {
      plan.x = plan.aimX;
      plan.y = plan.aimY;
    } else {
      plan.x += dx / d * step;
      plan.y += dy / d * step;
    }
    input.SetSyntheticSeat(SyntheticSource::Autopilot, s, plan.held, std::pair{plan.x, plan.y});
  }
}

}  // namespace eng
