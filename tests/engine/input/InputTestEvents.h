/*
 * Builds one SDL_Event per call and returns it by value, so a test can hand it straight to the
 * code that reads input. Each helper sets the type first, then fills in the union member that type
 * selects; a field not written here keeps whatever the empty initialiser gave it.
 */
#pragma once
// Hand-made SDL events for the input tests; no SDL subsystem is needed to build them.

#include <SDL.h>

namespace eng::test {

inline SDL_Event KeyEvent(SDL_Scancode sc, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  // Only the scancode is filled in, not the keycode in keysym.sym, so this event suits code that
  // goes by physical key position.
  e.key.keysym.scancode = sc;
  return e;
}

// Normalised window coordinates, as SDL reports them.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float nx, float ny, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  return e;
}

// Pass SDL_TOUCH_MOUSEID as which to imitate the mouse events SDL makes from touches.
inline SDL_Event MouseButtonEvent(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event MouseMoveEvent(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

inline SDL_Event WindowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

}  // namespace eng::test
