#pragma once
// An art piece filling a UI rectangle.

#include "engine/anim/anim.h"

namespace eng {

// A rectangle drawn with an art piece (panels, banners, button faces).
class Image : public Renderer2D {
 public:
  ArtName art{"Ui.Panel"};
  Color tint{0, 0, 0, 0};
  int variant = 0;
  float value = 0;
  // Size from the object's UIRect when zero.
  Vec2 size{0, 0};
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
