/*
 * Finds the main camera through a cached search and converts between world units and pixels, with
 * y up in the world and down on screen.
 */
#include "Camera.h"

namespace eng {

Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  // Remembered until an object is created, enabled or disabled (or the remembered one is retagged).
  static const World* seenWorld = nullptr;
  static uint64_t seenVersion = 0;
  static Camera* seen = nullptr;
  static bool seenTagged = false;
  // A null result is remembered too, so a world without a camera is not searched again until its
  // structure version changes.
  if (w == seenWorld && w->structureVersion() == seenVersion &&
      (!seen || seen->gameObject().CompareTag("MainCamera") == seenTagged))
    return seen;
  seenWorld = w;
  seenVersion = w->structureVersion();
  seen = nullptr;
  for (GameObject* o : w->Objects())
    if (o && o->CompareTag("MainCamera") && o->activeInHierarchy())
      if ((seen = o->GetComponent<Camera>())) break;
  if (!seen) seen = w->FindObjectOfType<Camera>();
  seenTagged = seen && seen->gameObject().CompareTag("MainCamera");
  return seen;
}

Affine2 Camera::WorldToPixels(int widthPx, int heightPx) const {
  float h = float(std::max(1, heightPx));
  float unitsAcross = 2 * orthographicSize * float(widthPx) / h;
  return Affine2::WorldView(transform().position().xy(), unitsAcross, float(widthPx), h);
}

Vec2 Camera::ScreenToWorld(Vec2 px, int widthPx, int heightPx) const {
  // Pixels per world unit. A half height of 5.4 on a 1080 pixel frame gives 100, so 50 pixels
  // right of centre is 0.5 units.
  float s = float(std::max(1, heightPx)) / (2 * orthographicSize);
  Vec2 c = transform().position().xy();
  return {c.x + (px.x - float(widthPx) * 0.5f) / s, c.y - (px.y - float(heightPx) * 0.5f) / s};
}

}  // namespace eng
