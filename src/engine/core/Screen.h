#pragma once
// Size of the frame being drawn, in pixels; set by the engine before every frame.

namespace eng {

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
};

}  // namespace eng
