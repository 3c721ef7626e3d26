#pragma once
// Shared drawing helpers of the front end's art pieces (canvas units). Private to the folder.

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

namespace pg::art {

using eng::Color;
using eng::Painter;
using eng::Vec2;
namespace Palette = eng::Palette;
namespace SeatColors = eng::SeatColors;

inline constexpr float kPi = 3.14159265f;
// The menu's own colours beside the shared palette.
inline constexpr Color kInk = Palette::Outline();
inline constexpr Color kNight = Color::Rgb(0x2B1E5C);
inline constexpr Color kGrass = Color::Rgb(0x5BC24A);
inline constexpr Color kAsphalt = Color::Rgb(0x59606E);
inline constexpr Color kWood = Color::Rgb(0xC98A4B);

// Button looks set by the UI: 0 normal, 1 pressed, 2 focused, 3 unavailable.
enum Look { kNormal = 0, kPressed = 1, kFocused = 2, kDisabled = 3 };

using eng::art::Hash;
using eng::art::Range;
using eng::art::TintOr;
inline Vec2 AbsSize(const eng::ArtParams& a) { return {std::fabs(a.size.x), std::fabs(a.size.y)}; }

// White bold caption with a dark outline.
inline eng::TextStyle Caption(Color fill = Palette::White(), Color outline = kInk, float outlineUnits = 0) {
  eng::TextStyle s;
  s.color = fill;
  s.outline = outline;
  s.outlinePx = outlineUnits;
  return s;
}

// Grey of the same lightness, for unavailable looks.
inline Color Greyed(Color c) {
  auto l = uint8_t(std::clamp(0.3f * float(c.r) + 0.59f * float(c.g) + 0.11f * float(c.b), 0.0f, 255.0f));
  Color g{l, l, l, c.a};
  return Color::Lerp(g, Color::Rgb(0x8C93A8, c.a), 0.35f);
}

// A chunky, pressable slab: shadow, dark base showing its depth, a glossy face that sinks when
// pressed and a pulsing gold ring when focused. Returns the face centre (it moves when pressed).
Vec2 Slab(Painter& p, Vec2 size, float radius, Color fill, int look, float time);
// The padlock shown on unavailable things.
void Padlock(Painter& p, Vec2 c, float s);
// A round-headed person in a seat colour, `h` tall, standing on `feet`.
void Figure(Painter& p, Vec2 feet, float h, Color body, float wave = 0);
// A friendly robot head, `s` across.
void RobotHead(Painter& p, Vec2 c, float s, Color body);
// A top-down car, `len` long, pointing along +x.
void Car(Painter& p, Vec2 c, float len, float angle, Color body);
// A top-down tank, `len` long; the turret points at `aim` radians.
void Tank(Painter& p, Vec2 c, float len, float angle, float aim, Color body);
// A scene drawn inside a card's window: centred at the origin, `w` the window size, `t` time.
using CardScene = std::function<void(Painter& p, Vec2 w, float t)>;
// A game or map card: a slab in `accent` with a window showing `scene` above a caption plate (the
// plate shows `label` when given; game cards leave it to a Text of the scene). Unavailable cards
// grey out and show a padlock.
void Card(Painter& p, const eng::ArtParams& a, Color accent, const CardScene& scene, std::string_view label = {});
// Fills a card window with a vertical gradient.
void WindowBg(Painter& p, Vec2 w, Color top, Color bottom);
// A dark round number badge.
void NumberBadge(Painter& p, Vec2 c, float r, int n, Color ring);

}  // namespace pg::art
