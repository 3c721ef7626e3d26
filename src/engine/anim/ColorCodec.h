#pragma once
// Scene-file colours: "#RRGGBB[AA]", a seat name ("Red", "Blue", "Green", "Yellow") or [r, g, b(, a)].

#include "engine/core/core.h"
#include "engine/render/Color.h"

namespace eng {

template <>
struct FieldCodec<Color> {
  static std::string Name() { return "colour"; }
  static bool Decode(const nlohmann::json& j, Color& out, FieldContext&, std::string& err) {
    if (j.is_string()) {
      std::string s = j.get<std::string>();
      static const char* seats[] = {"Red", "Blue", "Green", "Yellow"};
      for (int i = 0; i < 4; ++i)
        if (s == seats[i]) {
          out = SeatColors::Of(i);
          return true;
        }
      if (!s.empty() && s[0] == '#' && Color::ParseHex(s, &out)) return true;
      err = "expected a colour \"#RRGGBB\", a seat name or [r, g, b, a], got \"" + s + "\"";
      return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
      int v[4] = {0, 0, 0, 255};
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) {
          err = "colour parts are integers 0 to 255";
          return false;
        }
        v[i] = j[i].get<int>();
      }
      out = {uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3])};
      return true;
    }
    err = "expected a colour, got " + JsonKindName(j);
    return false;
  }
};

// The name of an art piece, checked against the art registry when a scene loads.
struct ArtName {
  std::string name;
};
template <>
struct FieldCodec<ArtName> {
  static std::string Name() { return "art name"; }
  static bool Decode(const nlohmann::json& j, ArtName& out, FieldContext& ctx, std::string& err) {
    return DecodeCheckedName(j, "art", "an art piece name", false, out.name, ctx, err);
  }
};

}  // namespace eng
