#pragma once
// Screen-space interface. A Canvas is the root of a tree of UI objects placed in canvas units:
// 1080 units tall, as wide as the screen's proportions make it, origin at the centre, y up.

#include "engine/anim/anim.h"

#include <vector>

namespace eng {

class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;  // canvases draw after the world, in this order
  // Every active canvas, in activation order (the UI lays them out each frame).
  static const std::vector<Canvas*>& Active();
  void OnEnable() override;
  void OnDisable() override;
};

// Placement of a UI object inside its parent's rectangle: `anchor` (0..1 of the parent rectangle,
// (0,0) bottom-left) plus the object's local position; `size` is its own rectangle.
class UIRect : public Behaviour {
 public:
  Vec2 anchor{0.5f, 0.5f};
  Vec2 size{100, 100};
};

// Multiplies the opacity of everything below it; a group that is not interactable blocks its buttons.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
};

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
