#pragma once
// What a casual player would do with a seat's control right now, as the game that knows the seat's
// character sees it: the autopilot follows it late and a little off, the way a person plays. A
// player behaviour of a person's seat offers one while it lives; seats without one get random play.

#include "InputTypes.h"

#include <functional>
#include <optional>

namespace eng {

struct AutopilotHint {
  bool press = false;  // the seat's button should be held
  float x = 0, y = 0;  // where the seat's stick should point, each in [-1, 1]
};

class AutopilotHints {
 public:
  using Source = std::function<AutopilotHint()>;
  // `owner` offers hints for `seat` until it clears them (a later offer replaces an earlier one).
  static void Offer(int seat, const void* owner, Source source);
  // Ends `owner`'s offer for `seat`; an offer of another owner stays.
  static void Clear(int seat, const void* owner);
  // Whether anything offers hints for `seat` (cheap; the hint itself may cast rays).
  static bool Offered(int seat);
  // The hint for `seat` now, or none.
  static std::optional<AutopilotHint> For(int seat);
  // Forgets every offer (a new engine).
  static void Reset();
};

}  // namespace eng
