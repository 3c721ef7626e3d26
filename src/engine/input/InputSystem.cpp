/*
 * Turns keyboard, mouse, touch, gamepad and synthetic input into one button and one stick per
 * seat, plus per-frame lists of menu steps, pointer events and key presses. A frame runs
 * BeginFrame, then HandleEvent and any synthetic or injected input, then EndFrame. Handlers update
 * their device's state and the lists; RefreshButtons compares what the sources hold with live_ and
 * latches each change, and EndFrame copies the latched edges and the strongest stick into seats_,
 * which Seat and GetAxis read. New seat values therefore appear only at EndFrame, while the lists
 * fill as events arrive.
 */
#include "InputSystem.h"

#include "KeyCluster.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <tuple>

namespace eng {

namespace {

// Worn sticks rest a little off centre; below this magnitude a pad's stick reads as centred.
constexpr float kPadDeadZone = 0.2f;
// A stick flick sends one menu step when it passes kFlickOn and re-arms below kFlickOff, so a held
// stick does not repeat and a stick resting near the threshold does not chatter.
constexpr float kFlickOn = 0.6f;
constexpr float kFlickOff = 0.3f;

constexpr uint32_t Bit(SDL_GameControllerButton b) { return 1u << static_cast<unsigned>(b); }
// Any one of these holds the seat's button. A and B are also menu buttons, so pressing A both acts
// for the seat and adds a Submit step in PadButton.
constexpr uint32_t kPadSeatButtons = Bit(SDL_CONTROLLER_BUTTON_A) | Bit(SDL_CONTROLLER_BUTTON_B) |
                                     Bit(SDL_CONTROLLER_BUTTON_X) | Bit(SDL_CONTROLLER_BUTTON_Y) |
                                     Bit(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);

// Shortens only vectors longer than 1 and keeps their direction: (1, 1) becomes about (0.707,
// 0.707), while (0.3, 0.4) passes unchanged. The test also keeps a zero vector away from the
// division.
std::pair<float, float> ClampToDisc(float x, float y) {
  float len = std::sqrt(x * x + y * y);
  if (len > 1.0f) return {x / len, y / len};
  return {x, y};
}

float Magnitude(std::pair<float, float> v) { return std::sqrt(v.first * v.first + v.second * v.second); }

// Digital directions: opposite keys cancel, diagonals keep unit length.
std::pair<float, float> DigitalStick(bool up, bool left, bool down, bool right) {
  float x = static_cast<float>(right) - static_cast<float>(left);
  float y = static_cast<float>(up) - static_cast<float>(down);
  if (x != 0 && y != 0) {
    constexpr float kHalfSqrt2 = 0.70710678f;
    return {x * kHalfSqrt2, y * kHalfSqrt2};
  }
  return {x, y};
}

// Rescales past the dead zone so the stick still reaches full deflection smoothly.
std::pair<float, float> ApplyDeadZone(float x, float y) {
  float len = std::sqrt(x * x + y * y);
  if (len <= kPadDeadZone) return {0, 0};
  // Length 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and just past 0.2 the result starts near 0, so there
  // is no jump at the edge. The cap is for corners, where the raw length can exceed 1.
  float scaled = std::min(1.0f, (len - kPadDeadZone) / (1.0f - kPadDeadZone));
  return {x / len * scaled, y / len * scaled};
}

}  // namespace

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
  // After SDL_Quit the pads are already closed and freed.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (Gamepad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

// Empties what belongs to one frame. live_, the pending edges and the held keys, fingers and pads
// stay, so a button held across frames makes no new edge.
void InputSystem::BeginFrame() {
  for (SeatState& s : seats_) s.down = s.up = false;
  keysPressed_.clear();
  nav_.clear();
  pointers_.clear();
  allPointers_.clear();
  padChanges_.clear();
}

void InputSystem::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e.key, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can report touches as mouse events too; those are skipped because the finger events
      // below already carry them. The mouse is tracked as pointer -1, by its left button only.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        PointerDown(-1, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      else
        PointerUp(-1, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerMove(-1, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // With SDL's mouse-to-touch hint on, the mouse would count twice.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // SDL gives finger positions as fractions of the window, so they are scaled to its size: 0.5
      // in a window 1280 wide is x = 640.
      float x = e.tfinger.x * static_cast<float>(windowW_);
      float y = e.tfinger.y * static_cast<float>(windowH_);
      if (e.type == SDL_FINGERDOWN)
        PointerDown(e.tfinger.fingerId, x, y);
      else if (e.type == SDL_FINGERMOTION)
        PointerMove(e.tfinger.fingerId, x, y);
      else
        PointerUp(e.tfinger.fingerId, x, y);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(e.window.data1, e.window.data2);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Key-up and mouse-up events go to the other window; without this a seat stays held.
        keysHeld_.reset();
        std::erase_if(fingers_, [](const Finger& f) { return f.id == -1; });
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // In this event `which` is a device index; in the other controller events it is the instance
      // id that FindPad looks up.
      PadAdded(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      PadRemoved(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      PadAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
      break;
    default:
      return;
  }
  // Runs after each handled event and not once a frame, so a press and release within the same
  // frame leave both edges.
  RefreshButtons();
}

void InputSystem::HandleKey(const SDL_KeyboardEvent& key, bool pressed) {
  SDL_Scancode sc = key.keysym.scancode;
  if (sc <= SDL_SCANCODE_UNKNOWN || sc >= SDL_NUM_SCANCODES) return;
  if (!pressed) {
    keysHeld_.reset(sc);
    return;
  }
  // Repeats touch neither keysHeld_ nor keysPressed_, so KeyPressed does not report a held key
  // again.
  bool repeat = key.repeat != 0;
  if (!repeat) {
    keysHeld_.set(sc);
    keysPressed_.push_back(sc);
  }
  switch (sc) {
    // Holding an arrow scrolls a menu, so directions accept key repeat; presses do not.
    case SDL_SCANCODE_UP:
      nav_.push_back(NavAction::Up);
      break;
    case SDL_SCANCODE_DOWN:
      nav_.push_back(NavAction::Down);
      break;
    case SDL_SCANCODE_LEFT:
      nav_.push_back(NavAction::Left);
      break;
    case SDL_SCANCODE_RIGHT:
      nav_.push_back(NavAction::Right);
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      if (!repeat) nav_.push_back(NavAction::Submit);
      break;
    case SDL_SCANCODE_ESCAPE:
      if (!repeat) nav_.push_back(NavAction::Pause);
      [[fallthrough]];
    case SDL_SCANCODE_AC_BACK:
      if (!repeat) nav_.push_back(NavAction::Back);
      break;
    default:
      break;
  }
}

// AllPointers gets each event, Pointers only those of fingers that did not start on a touch zone,
// so a thumb on a seat's control does not also work the UI.
void InputSystem::Emit(PointerEvent::Kind kind, const Finger& f) {
  PointerEvent ev{kind, f.id, f.x, f.y, f.captured};
  allPointers_.push_back(ev);
  if (!f.captured) pointers_.push_back(ev);
}

void InputSystem::PointerDown(int64_t id, float x, float y) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  if (it != fingers_.end()) {
    // Its lift was lost; close that gesture so the UI never sees two downs in a row.
    Emit(PointerEvent::Up, *it);
    fingers_.erase(it);
  }
  // The zone is chosen once, at the press, and the finger keeps its seat and kind until it lifts.
  // A thumb that slides off a joystick still steers it, and a finger that slides onto a zone does
  // not take it.
  const TouchZone* zone = ZoneAt(x, y);
  Finger f{id, x, y, zone != nullptr, false, zone ? zone->seat : -1, zone ? zone->kind : TouchZone::Button};
  fingers_.push_back(f);
  Emit(PointerEvent::Down, f);
}

// An id that is not down is ignored, which is how mouse movement without the button drops out.
void InputSystem::PointerMove(int64_t id, float x, float y) {
  for (Finger& f : fingers_) {
    if (f.id != id) continue;
    f.x = x;
    f.y = y;
    Emit(PointerEvent::Move, f);
    return;
  }
}

void InputSystem::PointerUp(int64_t id, float x, float y) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  if (it == fingers_.end()) return;
  it->x = x;
  it->y = y;
  Emit(PointerEvent::Up, *it);
  fingers_.erase(it);
}

InputSystem::Gamepad* InputSystem::FindPad(SDL_JoystickID id) {
  for (Gamepad& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

void InputSystem::PadAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL reports pads present at start-up as added too; a second report must not open it twice.
  if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  if (static_cast<int>(pads_.size()) >= kSeatCount) {
    if (!warnedPadLimit_) Log::Warn("input: gamepads", "more than four gamepads; the extra ones are ignored");
    warnedPadLimit_ = true;
    return;
  }
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warn("input: gamepads", std::string("cannot open a gamepad: ") + SDL_GetError());
    return;
  }
  // Takes the lowest free seat: with pads on seats 0 and 2 the new one gets 1. The limit above
  // guarantees that one is free.
  int seat = 0;
  while (std::any_of(pads_.begin(), pads_.end(), [seat](const Gamepad& p) { return p.seat == seat; })) ++seat;
  pads_.push_back({controller, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)), seat, 0, 0, 0, 0, 0});
  padChanges_.push_back({seat, true});
}

void InputSystem::PadRemoved(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Gamepad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->controller);
  // The seat is noted before the entry is erased. The refresh at the end of HandleEvent then
  // releases a button that only this pad was holding.
  padChanges_.push_back({it->seat, false});
  pads_.erase(it);
}

void InputSystem::PadButton(SDL_JoystickID id, uint8_t button, bool pressed) {
  Gamepad* pad = FindPad(id);
  // Shifting a 32-bit value by 32 or more is undefined, so such button numbers are dropped.
  if (!pad || button >= 32) return;
  uint32_t bit = 1u << button;
  if (!pressed) {
    pad->buttons &= ~bit;
    return;
  }
  pad->buttons |= bit;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      nav_.push_back(NavAction::Up);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      nav_.push_back(NavAction::Down);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      nav_.push_back(NavAction::Left);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      nav_.push_back(NavAction::Right);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      nav_.push_back(NavAction::Pause);
      [[fallthrough]];
    case SDL_CONTROLLER_BUTTON_A:
      nav_.push_back(NavAction::Submit);
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      nav_.push_back(NavAction::Back);
      break;
    default:
      break;
  }
}

// `state` holds the direction last sent, or 0 when armed. The values 0.7, 0.5, 0.7 send one step,
// since 0.5 does not re-arm; 0.7, 0.2, 0.7 send two. A jump straight from 0.7 to -0.7 sends a step
// each way.
void InputSystem::PadFlick(int& state, float value, NavAction negative, NavAction positive) {
  int dir = value > kFlickOn ? 1 : value < -kFlickOn ? -1 : 0;
  if (dir != 0 && dir != state) {
    nav_.push_back(dir > 0 ? positive : negative);
    state = dir;
  } else if (std::abs(value) < kFlickOff) {
    state = 0;
  }
}

void InputSystem::PadAxis(SDL_JoystickID id, uint8_t axis, int16_t value) {
  Gamepad* pad = FindPad(id);
  if (!pad) return;
  // The axis runs from -32768 to 32767, so its lowest value would come out just below -1 without
  // the clamp.
  float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    pad->stickX = v;
    PadFlick(pad->flickX, v, NavAction::Left, NavAction::Right);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    pad->stickY = -v;  // SDL's y grows downwards
    PadFlick(pad->flickY, -v, NavAction::Down, NavAction::Up);
  }
}

// Publishes the frame. A tap that began and ended since the last call gives held false with both
// down and up true. Sticks are sampled here and not latched, so a deflection that came and went in
// between is not seen.
void InputSystem::EndFrame() {
  RefreshButtons();
  for (int s = 0; s < kSeatCount; ++s) {
    SeatState& st = seats_[s];
    st.held = live_[s];
    st.down = pendingDown_[s];
    st.up = pendingUp_[s];
    pendingDown_[s] = pendingUp_[s] = false;
    auto [x, y] = StrongestStick(s);
    st.x = x;
    st.y = y;
  }
}

void InputSystem::SetWindowSize(int w, int h) {
  if (w <= 0 || h <= 0) {
    Log::Warn("input: window size", std::to_string(w) + " x " + std::to_string(h) + " refused; keeping " +
                                        std::to_string(windowW_) + " x " + std::to_string(windowH_));
    return;
  }
  windowW_ = w;
  windowH_ = h;
}

void InputSystem::SetTouchZones(std::vector<TouchZone> zones) {
  auto bad = [](const TouchZone& z) {
    // The test !(radius > 0) also catches NaN. The radius must be positive because ZoneAt and
    // StrongestStick divide by it.
    return z.seat < 0 || z.seat >= kSeatCount || !(z.radius > 0) || !std::isfinite(z.radius) || !std::isfinite(z.cx) ||
           !std::isfinite(z.cy);
  };
  auto firstBad = std::find_if(zones.begin(), zones.end(), bad);
  if (firstBad != zones.end()) {
    // Zones come every frame; one warning says enough.
    if (!warnedZones_)
      Log::Warn("input: touch zones", "dropped a zone with seat " + std::to_string(firstBad->seat) + " and radius " +
                                          std::to_string(firstBad->radius) +
                                          " (further bad zones are dropped quietly)");
    warnedZones_ = true;
    std::erase_if(zones, bad);
  }
  zones_ = std::move(zones);
  // Zones are matched by seat and kind, so one that merely moved keeps its finger. A finger whose
  // zone is gone stops counting but stays captured, which keeps the rest of its gesture from the
  // UI; it must lift and press again even if the zone returns.
  for (Finger& f : fingers_)
    if (f.captured && !FindZone(f.seat, f.kind)) f.lost = true;
  RefreshButtons();
}

const TouchZone* InputSystem::FindZone(int seat, TouchZone::Kind kind) const {
  for (const TouchZone& z : zones_)
    if (z.seat == seat && z.kind == kind) return &z;
  return nullptr;
}

const TouchZone* InputSystem::ZoneAt(float x, float y) const {
  // Overlapping zones: the one whose centre is relatively nearest wins.
  const TouchZone* best = nullptr;
  float bestRatio = 0;
  for (const TouchZone& z : zones_) {
    // Distance is measured in radii: 30 from the centre of a zone of radius 100 is 0.3 and beats
    // 20 from one of radius 40, which is 0.5. The rim at 1 still counts, and on a tie the earlier
    // zone stays.
    float ratio = std::hypot(x - z.cx, y - z.cy) / z.radius;
    if (ratio <= 1.0f && (!best || ratio < bestRatio)) {
      best = &z;
      bestRatio = ratio;
    }
  }
  return best;
}

// One source is enough, so a seat held by both key and pad gives no up edge until both let go.
// Synthetic sources have a flag each and do not release one another.
bool InputSystem::SourcesHold(int seat) const {
  if (keysHeld_.test(kKeyClusters[seat].button)) return true;
  for (const Finger& f : fingers_)
    if (f.captured && !f.lost && f.seat == seat && f.kind == TouchZone::Button) return true;
  for (const Gamepad& pad : pads_)
    if (pad.seat == seat && (pad.buttons & kPadSeatButtons)) return true;
  for (const auto& source : synthetic_)
    if (source[seat].held) return true;
  return false;
}

// The longest vector wins whole; sources are not added together. On equal length the first one
// considered stays, in the order keys, touch, pads, synthetic.
std::pair<float, float> InputSystem::StrongestStick(int seat) const {
  std::pair<float, float> best{0, 0};
  float bestMag = 0;
  auto consider = [&](std::pair<float, float> v) {
    float m = Magnitude(v);
    if (m > bestMag) {
      best = v;
      bestMag = m;
    }
  };
  const KeyCluster& c = kKeyClusters[seat];
  consider(DigitalStick(keysHeld_.test(c.up), keysHeld_.test(c.left), keysHeld_.test(c.down), keysHeld_.test(c.right)));
  // Offsets are taken from the zone's current centre, and y is flipped because window y grows
  // downwards: a finger 50 above the centre of a zone of radius 100 gives y = 0.5. Past the rim
  // the length stays 1.
  if (const TouchZone* z = FindZone(seat, TouchZone::Joystick)) {
    for (const Finger& f : fingers_)
      if (f.captured && !f.lost && f.seat == seat && f.kind == TouchZone::Joystick)
        consider(ClampToDisc((f.x - z->cx) / z->radius, (z->cy - f.y) / z->radius));
  }
  for (const Gamepad& pad : pads_) {
    if (pad.seat != seat) continue;
    consider(ApplyDeadZone(pad.stickX, pad.stickY));
    auto held = [&pad](SDL_GameControllerButton b) { return (pad.buttons & Bit(b)) != 0; };
    consider(DigitalStick(held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                          held(SDL_CONTROLLER_BUTTON_DPAD_DOWN), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)));
  }
  for (const auto& source : synthetic_) consider({source[seat].x, source[seat].y});
  return best;
}

// Only a difference from live_ makes an edge, so a second call with nothing changed does nothing.
// Edges add up until EndFrame: down, up, down in one frame ends as held with both flags set.
void InputSystem::RefreshButtons() {
  for (int s = 0; s < kSeatCount; ++s) {
    bool held = SourcesHold(s);
    if (held == live_[s]) continue;
    (held ? pendingDown_ : pendingUp_)[s] = true;
    live_[s] = held;
  }
}

const SeatState& InputSystem::Seat(int seat) const {
  assert(seat >= 0 && seat < kSeatCount && "seat index out of range");
  static const SeatState kNone{};
  // Where asserts are compiled out, a bad index reads as an idle seat instead of reaching outside
  // the array.
  if (seat < 0 || seat >= kSeatCount) return kNone;
  return seats_[seat];
}

float InputSystem::GetAxis(std::string_view name) const {
  // The part after the prefix must equal a seat name exactly, case included, so HorizontalRed2 is
  // unknown.
  auto seatOf = [name](std::string_view prefix) -> int {
    if (!name.starts_with(prefix)) return -1;
    std::string_view rest = name.substr(prefix.size());
    for (int s = 0; s < kSeatCount; ++s)
      if (rest == kSeatNames[s]) return s;
    return -1;
  };
  if (int s = seatOf("Horizontal"); s >= 0) return seats_[s].x;
  if (int s = seatOf("Vertical"); s >= 0) return seats_[s].y;
  // An axis may be read each frame, so names already warned about are remembered and reported
  // once.
  if (std::find(warnedAxes_.begin(), warnedAxes_.end(), name) == warnedAxes_.end()) {
    warnedAxes_.emplace_back(name);
    Log::Warn("input: axis",
              "unknown axis \"" + std::string(name) + "\" reads as 0 (use HorizontalRed, VerticalBlue, ...)");
  }
  return 0;
}

// These spans view vectors that BeginFrame clears and handlers append to, so read them within the
// frame and do not keep them.
std::span<const NavAction> InputSystem::Nav() const { return nav_; }
std::span<const PointerEvent> InputSystem::Pointers() const { return pointers_; }
std::span<const PointerEvent> InputSystem::AllPointers() const { return allPointers_; }

bool InputSystem::KeyPressed(SDL_Scancode key) const {
  return std::find(keysPressed_.begin(), keysPressed_.end(), key) != keysPressed_.end();
}

int InputSystem::GamepadCount() const { return static_cast<int>(pads_.size()); }

// `index` is a place in pads_, not a seat, and shifts down when an earlier pad is removed.
// PadOfSeat goes the other way.
int InputSystem::GamepadSeat(int index) const {
  if (index < 0 || index >= GamepadCount()) return -1;
  return pads_[index].seat;
}

std::string InputSystem::GamepadName(int index) const {
  if (index < 0 || index >= GamepadCount()) return {};
  const char* name = SDL_GameControllerName(pads_[size_t(index)].controller);
  return name ? name : "";
}

int InputSystem::PadOfSeat(int seat) const {
  for (size_t i = 0; i < pads_.size(); ++i)
    if (pads_[i].seat == seat) return int(i);
  return -1;
}

void InputSystem::Rumble(uint32_t ms, float strength) {
  // std::clamp would let NaN through, so a strength that is not finite becomes 0. A strength of
  // 0.5 gives level 32768 of 65535 on both motors.
  float s = std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.0f;
  auto level = static_cast<Uint16>(std::lround(s * 0xFFFF));
  for (Gamepad& pad : pads_) SDL_GameControllerRumble(pad.controller, level, level, ms);
}

void InputSystem::SetScriptedSeat(int seat, std::optional<bool> held, std::optional<std::pair<float, float>> stick) {
  SetSyntheticSeat(SyntheticSource::Script, seat, held, stick);
}

// An empty `held` or `stick` leaves that part as it was. Values last until the next change and not
// just for one frame, so the caller must release what it pressed.
void InputSystem::SetSyntheticSeat(SyntheticSource source, int seat, std::optional<bool> held,
                                   std::optional<std::pair<float, float>> stick) {
  assert(seat >= 0 && seat < kSeatCount && "seat index out of range");
  if (seat < 0 || seat >= kSeatCount) return;
  Synthetic& s = synthetic_[static_cast<size_t>(source)][seat];
  if (held) s.held = *held;
  if (stick) {
    if (std::isfinite(stick->first) && std::isfinite(stick->second)) {
      std::tie(s.x, s.y) = ClampToDisc(stick->first, stick->second);
    } else {
      Log::Warn("input: seat " + std::string(kSeatNames[seat]), "stick value is not a number; centred");
      s.x = s.y = 0;
    }
  }
  // Refreshing on each call lets two calls in one frame, true then false, latch a whole tap.
  RefreshButtons();
}

// Goes straight into this frame's list, so it must come after BeginFrame, which would clear it.
void InputSystem::InjectNav(NavAction action) { nav_.push_back(action); }

// Leaves keysHeld_ and nav_ alone, so an injected seat key does not press its seat and an injected
// arrow does not move a menu; KeyPressed alone reports it.
void InputSystem::InjectKeyPress(SDL_Scancode key) { keysPressed_.push_back(key); }

}  // namespace eng
