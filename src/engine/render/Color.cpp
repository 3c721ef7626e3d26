/*
 * Parses hex colours, blends them and supplies the seat palette. Darker and Lighter go through
 * Lerp, which clamps the amount and mixes channel by channel with Mix. FromHex wraps ParseHex,
 * adding a warning and a fallback for text that does not parse.
 */
#include "Color.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>

namespace eng {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Adding 0.5 before the cast rounds to nearest: halfway from 0 to 255 is 127.5, which becomes 128.
uint8_t Mix(uint8_t from, uint8_t to, float t) {
  return uint8_t(std::clamp(from + (to - from) * t + 0.5f, 0.0f, 255.0f));
}

}  // namespace

// Writes *out only on success, so a failed parse leaves the caller's colour alone. Six digits keep
// alpha at 255: "#FF8000" gives 255, 128, 0, 255.
bool Color::ParseHex(std::string_view text, Color* out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = uint8_t(hi * 16 + lo);
  }
  *out = {bytes[0], bytes[1], bytes[2], bytes[3]};
  return true;
}

Color Color::FromHex(std::string_view text, Color fallback) {
  Color c;
  if (ParseHex(text, &c)) return c;
  Log::Warn("render", "colour \"" + std::string(text) + "\" is not #RRGGBB or #RRGGBBAA; using a fallback");
  return fallback;
}

Color Color::Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

// Scales the present alpha rather than replacing it: 128 faded by 0.5 gives 64.
Color Color::Faded(float f) const { return WithAlpha(uint8_t(std::clamp(a * f + 0.5f, 0.0f, 255.0f))); }

Color Color::Darker(float amount) const {
  Color c = Lerp(*this, {0, 0, 0, a}, amount);
  return c.WithAlpha(a);
}

Color Color::Lighter(float amount) const {
  Color c = Lerp(*this, {255, 255, 255, a}, amount);
  return c.WithAlpha(a);
}

namespace SeatColors {
// Tuned a touch deeper than pure primaries so white text and highlights read on them.
Color Red() { return Color::Rgb(0xE8383D); }
Color Blue() { return Color::Rgb(0x2386E8); }
Color Green() { return Color::Rgb(0x3FB04A); }
Color Yellow() { return Color::Rgb(0xFFD23A); }

Color Of(int seat) {
  switch (seat) {
    case 0:
      return Red();
    case 1:
      return Blue();
    case 2:
      return Green();
    case 3:
      return Yellow();
  }
  // Debug builds stop here; with NDEBUG defined, a bad seat is drawn grey.
  assert(false && "seat index out of range");
  return Palette::Grey();
}
}  // namespace SeatColors

}  // namespace eng
