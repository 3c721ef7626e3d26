#pragma once
// Screen-space interface. A Canvas is the root of a tree of UI objects placed in canvas units,
// origin at the centre, y up. The screen always holds a 1920x1080 rectangle of them: 1080 units
// tall on a screen wider than 16:9 (21:9 shows 2520 across), 1920 across on a narrower one (4:3
// shows 1440 tall, portrait more), so a panel laid out for 16:9 fits any window shape.

#include "engine/core/core.h"

#include <vector>

namespace eng {

// Pixels per canvas unit on a screen of this size.
float CanvasScale(int widthPx, int heightPx);

class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;  // canvases draw after the world, in this order
  // Every active canvas, in activation order (the UI lays them out each frame).
  static const std::vector<Canvas*>& Active();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
