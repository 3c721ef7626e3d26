#pragma once
// A caption on the interface or in the world.

#include "engine/anim/anim.h"

#include <string>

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
  void SetText(std::string t) { text = std::move(t); }
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
