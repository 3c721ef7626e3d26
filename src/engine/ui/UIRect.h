#pragma once
// Where a UI object sits in its parent's rectangle.

#include "engine/core/core.h"

namespace eng {

// Placement of a UI object inside its parent's rectangle: `anchor` (0..1 of the parent rectangle,
// (0,0) bottom-left) plus the object's local position; `size` is its own rectangle.
class UIRect : public Behaviour {
 public:
  Vec2 anchor{0.5f, 0.5f};
  Vec2 size{100, 100};
  // Covers the parent's rectangle whatever the window's shape (backdrops, dimming covers): the
  // layout sets `size` to the parent's size plus `fillMargin` each frame.
  bool fill = false;
  Vec2 fillMargin{0, 0};
};

}  // namespace eng
