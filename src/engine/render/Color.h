#pragma once
// RGBA colours, the seat colours and the shared palette of the flat cartoon look.

#include <cstdint>
#include <string_view>

namespace eng {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  // 0xRRGGBB literal with an optional alpha; for palettes written in code.
  static constexpr Color Rgb(uint32_t rgb, uint8_t alpha = 255) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
  }
  // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false and *out untouched on bad text.
  static bool ParseHex(std::string_view text, Color* out);
  // As ParseHex, but bad text logs a warning and gives `fallback` (magenta, so it is noticed).
  static Color FromHex(std::string_view text, Color fallback = {255, 0, 255, 255});
  // Component-wise blend, t in [0, 1] (clamped); alpha blends too.
  static Color Lerp(Color from, Color to, float t);

  constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  // Alpha scaled by f in [0, 1] (clamped).
  Color Faded(float f) const;
  // Towards black / white by amount in [0, 1]; alpha kept.
  Color Darker(float amount = 0.25f) const;
  Color Lighter(float amount = 0.25f) const;

  constexpr bool operator==(const Color&) const = default;
};

// The four seat colours, in seat order 0 Red, 1 Blue, 2 Green, 3 Yellow.
namespace SeatColors {
Color Red();
Color Blue();
Color Green();
Color Yellow();
// Seat index 0..3; anything else is a programming error (asserts) and gives neutral grey.
Color Of(int seat);
}  // namespace SeatColors

// Shared colours of the look, so every piece agrees on outline, shadow and material tones.
namespace Palette {
constexpr Color Outline() { return Color::Rgb(0x2A2140); }     // dark ink for every outline
constexpr Color Shadow() { return Color::Rgb(0x10122A, 90); }  // soft drop shadows
constexpr Color White() { return Color::Rgb(0xFFFFFF); }
constexpr Color Cream() { return Color::Rgb(0xFFF4DC); }
constexpr Color Gold() { return Color::Rgb(0xFFC531); }
constexpr Color GoldDark() { return Color::Rgb(0xE58E12); }
constexpr Color Grey() { return Color::Rgb(0x9AA4B1); }
constexpr Color GreyDark() { return Color::Rgb(0x5E6878); }
constexpr Color Skin() { return Color::Rgb(0xF7C59F); }
constexpr Color SkinShade() { return Color::Rgb(0xE39C74); }
constexpr Color Hair() { return Color::Rgb(0x3D3456); }
constexpr Color Water() { return Color::Rgb(0x2EA6E6); }
constexpr Color WaterDeep() { return Color::Rgb(0x1765B5); }
constexpr Color WaterLight() { return Color::Rgb(0x8FE0FF); }
constexpr Color Pink() { return Color::Rgb(0xFF5FA2); }
constexpr Color Purple() { return Color::Rgb(0x8E5CF0); }
constexpr Color Orange() { return Color::Rgb(0xFF8A1F); }
}  // namespace Palette

}  // namespace eng
