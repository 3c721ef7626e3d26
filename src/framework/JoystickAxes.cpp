/*
 * Reads a stick from two named axes and eases a heading round z.
 */
#include "JoystickAxes.h"

#include <algorithm>
#include <cmath>

namespace pg {

eng::Vec2 JoystickAxes(std::string_view horizontal, std::string_view vertical) {
  eng::Engine* e = eng::Engine::Current();
  if (!e) return {};
  auto axis = [&](std::string_view name) { return name.empty() ? 0.0f : e->input().GetAxis(name); };
  return {axis(horizontal), axis(vertical)};
}

eng::Quat TurnTowards(const eng::Quat& from, float toDegrees, float t) {
  float a = from.ZDegrees();
  // The remainder lies in [-180, 180], so going from 350 to 10 degrees gives +20, not -340.
  float d = std::remainder(toDegrees - a, 360.0f);
  return eng::Quat::AboutZ(a + d * std::clamp(t, 0.0f, 1.0f));
}

}  // namespace pg
