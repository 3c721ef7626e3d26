/*
 * Solves drag-free flight in closed form: LowShot turns a point into an angle and a flight time,
 * LeadShot repeats it for a moving target, and BallAt gives the position along the path.
 */
#include "SeaAim.h"

#include <cmath>

namespace pg {
using namespace eng;

std::optional<Shot> LowShot(Vec2 from, Vec2 to, float speed, float gravity) {
  const float dx = to.x - from.x, dy = to.y - from.y, v2 = speed * speed;
  const float x = std::fabs(dx);
  if (speed <= 0) return std::nullopt;
  if (gravity <= 0) {
    float len = std::hypot(dx, dy);
    if (len < 1e-5f) return std::nullopt;
    return Shot{std::atan2(dy, dx) * kRad2Deg, len / speed};
  }
  if (x < 1e-4f) return std::nullopt;  // straight up or down: never a target of ours
  // Negative when the target is out of reach. With speed 10, gravity 10 and a level target 10 away
  // it is exactly 0, which gives 45 degrees, the longest range.
  const float disc = v2 * v2 - gravity * (gravity * x * x + 2 * dy * v2);
  if (disc < 0) return std::nullopt;
  const float elevation = std::atan((v2 - std::sqrt(disc)) / (gravity * x));  // from the horizontal
  const float t = x / (speed * std::cos(elevation));
  float deg = elevation * kRad2Deg;
  // Solved for a target on the right, then mirrored: 30 degrees becomes 150.
  return Shot{dx >= 0 ? deg : 180.0f - deg, t};
}

std::optional<Shot> LeadShot(Vec2 from, Vec2 target, Vec2 velocity, float speed, float gravity) {
  std::optional<Shot> shot = LowShot(from, target, speed, gravity);
  // Each pass aims where the previous flight time puts the target; one unreachable point ends the
  // search with no shot.
  for (int i = 0; i < 4 && shot; ++i) shot = LowShot(from, target + velocity * shot->time, speed, gravity);
  return shot;
}

Vec2 BallAt(Vec2 from, float angle, float speed, float gravity, float t) {
  float a = angle * kDeg2Rad;
  return {from.x + std::cos(a) * speed * t, from.y + std::sin(a) * speed * t - 0.5f * gravity * t * t};
}

}  // namespace pg
