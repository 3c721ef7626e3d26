#pragma once
// Value types of the seat controls: seat states, menu actions, pointer events, on-screen zones.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// Seats in index order: 0 Red (bottom-left), 1 Blue (top-right), 2 Green (top-left),
// 3 Yellow (bottom-right).
constexpr int kSeatCount = 4;
inline constexpr std::array<std::string_view, kSeatCount> kSeatNames{"Red", "Blue", "Green", "Yellow"};

// Seat index for "Red", "blue", ... (any letter case); nullopt for anything else.
std::optional<int> SeatFromName(std::string_view name);

// One seat's controls as of the last EndFrame. down/up are edges of the frame; a press and
// release inside one frame gives down and up together, so a tap is never lost.
// x, y lie in the unit disc, y up positive.
struct SeatState {
  bool down = false, held = false, up = false;
  float x = 0, y = 0;
};

// Menu navigation, independent of seats. Pause comes from Escape and a pad's Start, just before
// their Back and Submit: a match's pause button takes it, elsewhere it is ignored.
enum class NavAction { Up, Down, Left, Right, Submit, Back, Pause };

// A finger or the mouse (finger -1) in window pixels. Move is only reported while down.
// captured: the finger went down inside a seat's touch zone and belongs to that control.
struct PointerEvent {
  enum Kind { Down, Move, Up } kind;
  int64_t finger;
  float x, y;
  bool captured;
};

// An on-screen seat control, in window pixels: a disc of `radius` around (cx, cy).
struct TouchZone {
  int seat;
  enum Kind { Button, Joystick } kind;
  float cx, cy, radius;
};

// A gamepad that came or went this frame, and the seat it served.
struct PadChange {
  int seat;
  bool connected;
};

// Who feeds a seat besides the devices. Each keeps its values until changed.
enum class SyntheticSource { Script, Autopilot };

}  // namespace eng
