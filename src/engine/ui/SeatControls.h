#pragma once
// The on-screen controls of a seat, in its corner: a press-and-hold button and a joystick.
// Keyboard, gamepads, scripts and the autopilot press the same seat state.

#include "engine/anim/anim.h"

#include <string>

namespace eng {

// Turns the seat button's down and up into named operations on the target object.
class SeatButton : public Renderer2D {
 public:
  int seat = 0;
  Ref<GameObject> target;
  std::string downOp = "PressButton";  // "" = the press calls nothing
  std::string upOp = "ButtonUp";      // "" = the release calls nothing
  float radius = 110;  // canvas units
  bool held = false;   // shown pressed
  void Draw(DrawContext& ctx) override;
};

class SeatJoystick : public Renderer2D {
 public:
  int seat = 0;
  float radius = 130;  // canvas units
  Vec2 value{};        // the seat's stick this frame
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
