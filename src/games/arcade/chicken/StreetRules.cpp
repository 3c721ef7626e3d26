/*
 * Turns directions into walker angles, and tests a walker's straight path against moving cars by
 * sampling both at the same moments.
 */
#include "StreetRules.h"

#include <algorithm>
#include <cmath>

namespace pg::street {
using namespace eng;

// atan2 measures from +x but a walker faces +y, hence the 90: {0, 1} gives 0 and {1, 0} gives -90.
float FacingDegrees(Vec2 dir) { return std::atan2(dir.y, dir.x) * kRad2Deg - 90; }

bool WayBlocked(Vec2 at, Vec2 step, std::span<const Traffic> cars, float clearance, float lookAhead) {
  constexpr int kSamples = 6;
  for (const Traffic& car : cars)
    for (int i = 0; i <= kSamples; ++i) {
      float t = lookAhead * float(i) / float(kSamples);
      Vec2 me = at + step * t, centre = car.position + car.velocity * t;
      // The nearest point on the car's centre line, held between its bumpers.
      float along = std::clamp(Vec2::Dot(me - centre, car.axis), -car.halfLength, car.halfLength);
      if (Vec2::Distance(me, centre + car.axis * along) < clearance) return true;
    }
  return false;
}

}  // namespace pg::street
