#pragma once
// A caption on the interface or in the world.

#include "engine/anim/anim.h"

#include <string>
#include <vector>

namespace eng {

// A caption.
class Text : public Renderer2D {
 public:
  std::string text;
  float fontSize = 48;  // canvas units (or world units on world objects)
  Color color{255, 255, 255, 255};
  Color outlineColor{42, 33, 64, 255};
  float outline = 0;
  int align = 0;  // -1 left, 0 centre, 1 right
  bool bold = true;
  float maxWidth = 0;  // shrinks to fit when > 0
  // Filled into "{1}", "{2}"... of `text` where it is shown, so a translated caption keeps the
  // numbers the game writes into it ("Round {1} of {2}").
  std::vector<std::string> args;
  void SetText(std::string t) { text = std::move(t); }
  // The caption as drawn: `text` with `args` filled in; a marker without an argument stays.
  std::string Shown() const;
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
