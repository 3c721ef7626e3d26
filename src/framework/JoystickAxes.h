#pragma once
// A seat's joystick as two named axes, and the turn a walker or car makes towards where it heads.

#include "engine/engine.h"

#include <string_view>

namespace pg {

// The stick made of the named axes ("HorizontalRed", "VerticalRed"), each in [-1, 1]; an empty
// name reads 0, and so does everything outside a running engine.
eng::Vec2 JoystickAxes(std::string_view horizontal, std::string_view vertical);

// `from` turned towards `toDegrees` about z by the fraction t of the shorter way (t clamped to [0, 1]).
eng::Quat TurnTowards(const eng::Quat& from, float toDegrees, float t);

}  // namespace pg
