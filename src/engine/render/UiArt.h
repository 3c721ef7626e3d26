#pragma once
// The engine's own interface pieces, drawn in canvas units (1 unit = 1 pixel of a 1920x1080
// reference screen): panels, veils, buttons, title ribbons and the seats' on-screen controls. The
// engine module registers them as "Ui.<name>"; the shapes are shared with the pieces of other modules.

#include "ArtRegistry.h"

namespace eng::art {

// Outline thickness that suits a piece of this size.
float LineFor(float minSide);

struct RibbonColors {
  Color band, tail, fold, text, textOutline;
};
// A ribbon banner of size `s` with an arched band in front and notched tails folded behind it.
void Ribbon(Painter& p, Vec2 s, const RibbonColors& c, std::string_view text);
// A chunky pressable button in `fill` (variant 1 pressed, 2 focused), with the caption a.text.
void ButtonShape(Painter& p, const ArtParams& a, Color fill);

void Panel(Painter& p, const ArtParams& a);
void Dim(Painter& p, const ArtParams& a);
void Button(Painter& p, const ArtParams& a);
void Banner(Painter& p, const ArtParams& a);
void SeatButton(Painter& p, const ArtParams& a);
void Joystick(Painter& p, const ArtParams& a);

}  // namespace eng::art
