#pragma once
// Keyboard clusters: four players on one keyboard. Each seat has four direction keys and a button
// key, chosen far apart so that hands do not collide, with the buttons on modifier keys, Space and
// the numpad (keys keyboards wire to avoid ghosting). Scancodes, so the layout's letters do not
// matter and the numpad works with Num Lock on or off.
//
//   Seat    Up/Left/Down/Right     Button
//   Red     W A S D                Left Ctrl
//   Blue    arrow keys             Right Ctrl
//   Green   I J K L                Space
//   Yellow  numpad 8 4 5 6         numpad 0
//
// Menus read Nav(), not the clusters: arrows move the focus, Enter / numpad Enter / Space press,
// Escape goes back. The overlap with Blue's arrows and Green's Space is harmless because games
// read seats and menus read Nav().

#include "InputTypes.h"

#include <SDL.h>

#include <array>

namespace eng {

struct KeyCluster {
  int seat;
  SDL_Scancode up, left, down, right, button;
  // Key-cap names for the controls screen and the README, in up, left, down, right order.
  std::array<const char*, 4> directionLabels;
  const char* buttonLabel;
};

// Indexed by seat.
inline constexpr std::array<KeyCluster, kSeatCount> kKeyClusters{{
    {0,
     SDL_SCANCODE_W,
     SDL_SCANCODE_A,
     SDL_SCANCODE_S,
     SDL_SCANCODE_D,
     SDL_SCANCODE_LCTRL,
     {"W", "A", "S", "D"},
     "Left Ctrl"},
    {1,
     SDL_SCANCODE_UP,
     SDL_SCANCODE_LEFT,
     SDL_SCANCODE_DOWN,
     SDL_SCANCODE_RIGHT,
     SDL_SCANCODE_RCTRL,
     {"Up", "Left", "Down", "Right"},
     "Right Ctrl"},
    {2,
     SDL_SCANCODE_I,
     SDL_SCANCODE_J,
     SDL_SCANCODE_K,
     SDL_SCANCODE_L,
     SDL_SCANCODE_SPACE,
     {"I", "J", "K", "L"},
     "Space"},
    {3,
     SDL_SCANCODE_KP_8,
     SDL_SCANCODE_KP_4,
     SDL_SCANCODE_KP_5,
     SDL_SCANCODE_KP_6,
     SDL_SCANCODE_KP_0,
     {"Num 8", "Num 4", "Num 5", "Num 6"},
     "Num 0"},
}};

}  // namespace eng
