#include "Camera.h"

namespace eng {

Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  for (GameObject* o : w->FindGameObjectsWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>()) return c;
  return w->FindObjectOfType<Camera>();
}

Affine2 Camera::WorldToPixels(int widthPx, int heightPx) const {
  float h = float(std::max(1, heightPx));
  float unitsAcross = 2 * orthographicSize * float(widthPx) / h;
  return Affine2::WorldView(transform().position().xy(), unitsAcross, float(widthPx), h);
}

Vec2 Camera::ScreenToWorld(Vec2 px, int widthPx, int heightPx) const {
  float s = float(std::max(1, heightPx)) / (2 * orthographicSize);
  Vec2 c = transform().position().xy();
  return {c.x + (px.x - float(widthPx) * 0.5f) / s, c.y - (px.y - float(heightPx) * 0.5f) / s};
}

}  // namespace eng
