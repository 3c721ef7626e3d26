/*
 * Keeps the shared list of enabled canvases and computes the canvas scale.
 */
#include "Canvas.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

float CanvasScale(int widthPx, int heightPx) {
  // Clamping to 1 keeps the scale above zero for a zero-sized window.
  float w = float(std::max(1, widthPx)), h = float(std::max(1, heightPx));
  // The smaller ratio makes both dimensions fit: 2560x1080 gives min(1, 1.33) = 1.
  return std::min(h / 1080.0f, w / 1920.0f);
}

const std::vector<Canvas*>& Canvas::Active() { return Canvases(); }
void Canvas::OnEnable() { Canvases().push_back(this); }
void Canvas::OnDisable() { std::erase(Canvases(), this); }

}  // namespace eng
