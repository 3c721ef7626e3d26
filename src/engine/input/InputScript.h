#pragma once
// Timed input from a JSON file, played by time since launch (unscaled seconds):
//   {"events": [
//     {"t": 1.5, "seat": 0, "button": "down"},        seat 0-3 or "Red", "Blue", "Green", "Yellow"
//     {"t": 2.0, "seat": "Red", "button": "up"},      button "down", "up" or "tap" (down and up at once)
//     {"t": 2.5, "seat": 1, "stick": [0.5, -1]},      x, y in [-1, 1], y up; held until changed
//     {"t": 3.0, "click": "/Canvas/GameOverButtons/RestartButton"},
//     {"t": 3.5, "nav": "submit"},                    up, down, left, right, submit, back, pause
//     {"t": 4.0, "key": "F11"}                        an SDL key name
//   ]}
// Events are in time order (equal times play in file order); a seat event may carry both a button
// and a stick. Times run from 0 to a day; files stop at 8 MB.

#include "InputTypes.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class InputSystem;

class InputScript {
 public:
  // Longest script file and latest event time taken; longer ones are refused with a message.
  static constexpr size_t kMaxBytes = size_t(8) << 20;
  static constexpr double kMaxTime = 86400;

  // Reads and checks a script file. On failure returns nullopt and, if `error` is given, sets it to
  // one line naming the file and the event index ("a.json: events[2]: unknown seat \"Purple\" ...").
  static std::optional<InputScript> Load(const std::string& path, std::string* error);
  // The same for JSON text; errors name the place "input script".
  static std::optional<InputScript> Parse(const std::string& jsonText, std::string* error);

  // Applies the seat, nav and key events due at or before `t` (seconds since launch) to `input`,
  // each once, and returns the click paths that became due, in order. Call between BeginFrame and
  // EndFrame.
  std::vector<std::string> Advance(double t, InputSystem& input);
  // Every event has been played.
  bool Finished() const;

 private:
  struct Event {
    enum class Kind { Seat, Click, Nav, Key } kind;
    double t = 0;
    int seat = -1;
    enum class Button { None, Down, Up, Tap } button = Button::None;
    std::optional<std::pair<float, float>> stick;
    std::string click;
    NavAction nav = NavAction::Submit;
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
  };

  static std::optional<InputScript> ParseNamed(const std::string& jsonText, const std::string& place,
                                               std::string* error);

  std::vector<Event> events_;
  size_t next_ = 0;
};

}  // namespace eng
