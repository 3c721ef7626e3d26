#include "TankRules.h"

#include <cmath>

namespace pg {

AheadAction AheadDecision(bool hit, bool enemy, float distance, bool standing) {
  if (hit) {
    if (enemy && standing) return AheadAction::Fire;
    if (distance <= 1 && !standing) return AheadAction::Stop;
    // Far enough to be worth a drive, near enough that the drive ends before the wall.
    if (!(distance > 4.8f && distance < 8.5f)) return AheadAction::None;
  }
  return standing ? AheadAction::None : AheadAction::Advance;
}

float AngleDelta(float fromDegrees, float toDegrees) {
  float d = std::fmod(toDegrees - fromDegrees, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

}  // namespace pg
