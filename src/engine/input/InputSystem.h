#pragma once
// Seat controls: combines keyboard clusters, on-screen touch/mouse zones, gamepads and synthetic
// sources into one button and one joystick per seat, plus menu navigation and UI pointer events.

#include "InputTypes.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class InputSystem {
 public:
  InputSystem();
  // Closes the gamepads it opened; destroy it before SDL_Quit.
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Start of a frame, before any event: clears seat edges, Nav(), Pointers() and KeyPressed().
  void BeginFrame();
  // Feeds one SDL event: keyboard, mouse, touch, window focus/size, controller added, removed,
  // button and axis. Other events are ignored. Needs no SDL subsystem except for gamepads.
  void HandleEvent(const SDL_Event& e);
  // End of input for the frame (after events, the script and the autopilot): publishes seat states.
  void EndFrame();

  // Window size in pixels, to place normalised touch coordinates; also tracked from resize events.
  // Default 1280 x 720; non-positive sizes are refused with a warning.
  void SetWindowSize(int w, int h);
  // The on-screen seat controls, in window pixels, replacing the previous set; kept until the next
  // call. A finger that goes down in a zone holds that control until it lifts, wherever it moves;
  // if its zone (same seat and kind) disappears, it lets go. Zones with a bad seat or radius are
  // dropped with a warning.
  void SetTouchZones(std::vector<TouchZone> zones);

  // State of seat 0-3 as of the last EndFrame. Asserts on a bad seat.
  const SeatState& Seat(int seat) const;
  // Seat joystick axis by name: "HorizontalRed", "VerticalRed", "HorizontalBlue", ...
  // 0 (and one warning per name) for an unknown name.
  float GetAxis(std::string_view name) const;
  // Menu actions this frame, in event order: arrows / d-pad / left-stick flick move, Enter /
  // numpad Enter / Space / A / Start press, Escape / B / Back go back; Escape and Start also give
  // Pause, just before their Back or Submit.
  std::span<const NavAction> Nav() const;
  // Pointer events this frame that no seat zone took, for UI buttons. The mouse is finger -1;
  // mouse events made from touches are ignored (the touch itself is reported).
  std::span<const PointerEvent> Pointers() const;
  // Every pointer event this frame, the captured ones included (flagged).
  std::span<const PointerEvent> AllPointers() const;
  // A key went down this frame (key repeat excluded), or was injected.
  bool KeyPressed(SDL_Scancode key) const;

  // Connected gamepads (at most four), in connection order. Each takes the lowest seat no other
  // pad has; left stick (with a dead zone) or d-pad is its joystick, A/B/X/Y/right shoulder its button.
  int GamepadCount() const;
  // Seat of the pad at `index` in [0, GamepadCount()), or -1 outside that range.
  int GamepadSeat(int index) const;
  // The pad's own name as SDL reports it ("" outside the range).
  std::string GamepadName(int index) const;
  // Index of the pad that serves `seat`, or -1 when none does.
  int PadOfSeat(int seat) const;
  // Pads plugged in and pulled out this frame, in event order.
  std::span<const PadChange> PadChanges() const { return padChanges_; }
  // Rumbles every connected pad for `ms` milliseconds at `strength` in [0, 1]; pads without a
  // motor are skipped.
  void Rumble(uint32_t ms, float strength = 0.7f);

  // Scripted seat input, one more source of the seat. nullopt leaves that part as it was; a value
  // stays until changed. The stick is clamped to the unit disc. Callable at any time; edges show
  // at the next EndFrame.
  void SetScriptedSeat(int seat, std::optional<bool> held, std::optional<std::pair<float, float>> stick);
  // The same for any synthetic source; the script and the autopilot do not disturb each other.
  void SetSyntheticSeat(SyntheticSource source, int seat, std::optional<bool> held,
                        std::optional<std::pair<float, float>> stick);
  // Adds a menu action or a key press to this frame, as if it came from a device.
  void InjectNav(NavAction action);
  void InjectKeyPress(SDL_Scancode key);

 private:
  struct Finger {
    int64_t id;
    float x, y;
    bool captured;  // went down inside a zone
    bool lost;      // its zone went away; it holds nothing until it lifts
    int seat;
    TouchZone::Kind kind;
  };
  struct Gamepad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int seat;
    uint32_t buttons;      // bit per SDL_GameControllerButton
    float stickX, stickY;  // raw left stick, y up
    int flickX, flickY;    // -1, 0, 1: the stick direction already sent to Nav
  };
  struct Synthetic {
    bool held = false;
    float x = 0, y = 0;
  };

  void HandleKey(const SDL_KeyboardEvent& key, bool pressed);
  void PointerDown(int64_t id, float x, float y);
  void PointerMove(int64_t id, float x, float y);
  void PointerUp(int64_t id, float x, float y);
  void Emit(PointerEvent::Kind kind, const Finger& f);
  void PadAdded(int deviceIndex);
  void PadRemoved(SDL_JoystickID id);
  void PadButton(SDL_JoystickID id, uint8_t button, bool pressed);
  void PadAxis(SDL_JoystickID id, uint8_t axis, int16_t value);
  void PadFlick(int& state, float value, NavAction negative, NavAction positive);
  Gamepad* FindPad(SDL_JoystickID id);
  const TouchZone* FindZone(int seat, TouchZone::Kind kind) const;
  const TouchZone* ZoneAt(float x, float y) const;
  bool SourcesHold(int seat) const;
  std::pair<float, float> StrongestStick(int seat) const;
  // Latches press and release edges whenever the combined button of a seat changes, so a press
  // and release between two frames both reach the next EndFrame.
  void RefreshButtons();

  std::array<SeatState, kSeatCount> seats_{};
  std::array<bool, kSeatCount> live_{}, pendingDown_{}, pendingUp_{};
  std::bitset<SDL_NUM_SCANCODES> keysHeld_;
  std::vector<SDL_Scancode> keysPressed_;
  std::vector<NavAction> nav_;
  std::vector<PointerEvent> pointers_, allPointers_;
  std::vector<Finger> fingers_;
  std::vector<TouchZone> zones_;
  std::vector<Gamepad> pads_;
  std::vector<PadChange> padChanges_;
  std::array<std::array<Synthetic, kSeatCount>, 2> synthetic_{};
  int windowW_ = 1280, windowH_ = 720;
  bool warnedZones_ = false, warnedPadLimit_ = false;
  mutable std::vector<std::string> warnedAxes_;
};

}  // namespace eng
