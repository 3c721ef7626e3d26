/*
 * Both controls pass their state to registered art: the seat, clamped to 0..3, picks the tint, and
 * the radius becomes a square of twice its length.
 */
#include "SeatControls.h"

#include <algorithm>

namespace eng {

void SeatButton::Draw(DrawContext& ctx) {
  ArtParams p;
  p.tint = SeatColors::Of(std::clamp(seat, 0, 3));
  p.variant = held ? 1 : 0;
  p.size = {radius * 2, radius * 2};
  p.time = ctx.time;
  ArtRegistry::Get().Draw("Ui.SeatButton", ctx.painter, p);
}

void SeatJoystick::Draw(DrawContext& ctx) {
  ArtParams p;
  p.tint = SeatColors::Of(std::clamp(seat, 0, 3));
  p.size = {radius * 2, radius * 2};
  p.knob = value * radius;
  p.time = ctx.time;
  ArtRegistry::Get().Draw("Ui.Joystick", ctx.painter, p);
}

}  // namespace eng
