#include "Canvas.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Active() { return Canvases(); }
void Canvas::OnEnable() { Canvases().push_back(this); }
void Canvas::OnDisable() { std::erase(Canvases(), this); }

}  // namespace eng
