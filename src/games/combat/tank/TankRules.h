#pragma once
// The tank's rules as plain functions: what a bot does with what its ahead ray saw, and angles.

namespace pg {

// What a bot does when its ahead ray has looked (distances in units from the sensor origin).
enum class AheadAction {
  None,     // nothing changes
  Fire,     // an enemy ahead while standing: press at once, short drive
  Stop,     // a wall (or anything) within one unit: stop driving
  Advance,  // open way ahead: press and drive with a fresh drive time
};
AheadAction AheadDecision(bool hit, bool enemy, float distance, bool standing);

// Degrees from `from` to `to`, the short way round, in (-180, 180].
float AngleDelta(float fromDegrees, float toDegrees);

}  // namespace pg
