#pragma once
// Screen-space interface. A Canvas is the root of a tree of UI objects placed in canvas units:
// 1080 units tall, as wide as the screen's proportions make it, origin at the centre, y up.

#include "engine/core/core.h"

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

}  // namespace eng
