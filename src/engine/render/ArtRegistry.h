#pragma once
// Procedural art pieces by name, drawn centred at the painter's origin in local units.

#include "Color.h"
#include "Painter.h"
#include "core/NameClaims.h"
#include "core/Vec.h"

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ArtParams {
  Color tint{0, 0, 0, 0};  // alpha 0: the piece's own colour (seat colour for characters)
  std::string_view clip;   // animation clip name, e.g. "PlayerMoveAnimation"
  float clipTime = 0;      // seconds since the clip started
  float time = 0;          // seconds of scene time, for ambient motion
  Vec2 size{1, 1};         // extent in local units
  int variant = 0;         // piece-specific look (pressed, focused, cracked, ...)
  float value = 0;         // piece-specific number (the countdown's digit, ...)
  Vec2 knob{0, 0};         // joystick knob offset in local units (clamped to the base)
  std::string_view text;   // optional caption for banners, buttons and the countdown
};

using ArtFn = std::function<void(Painter&, const ArtParams&)>;

class ArtRegistry {
 public:
  // The program's pieces, as the modules registered them ("Ui.Button", "Sumo.Arena").
  static ArtRegistry& Get();

  // Adds the piece `name`. The same call site registering again replaces it; a name that another
  // place registered is refused (RegistrationErrors) and the first piece stays.
  bool Register(std::string name, ArtFn fn, std::source_location where = std::source_location::current());
  // The piece, or null when no piece has that name; valid until that name is registered again.
  const ArtFn* Find(std::string_view name) const;
  // Draws `name`; an unknown name logs a warning once and draws a magenta placeholder box.
  void Draw(std::string_view name, Painter& p, const ArtParams& params) const;
  // Every name, sorted.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, ArtFn, std::less<>> pieces_;
  NameClaims claims_{"art piece"};
  mutable std::vector<std::string> warned_;
};

}  // namespace eng
