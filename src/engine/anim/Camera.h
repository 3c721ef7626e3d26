#pragma once
// The orthographic camera looking along -z at the x-y plane.

#include "engine/core/core.h"
#include "engine/render/render.h"

namespace eng {

class Camera : public Behaviour {
 public:
  float orthographicSize = 5.4f;  // half the visible height, world units
  Color backgroundColor{30, 40, 70, 255};

  // The active camera on the object tagged "MainCamera", else the first active camera; may be null.
  static Camera* main();
  // World units to frame pixels for a frame of this size.
  Affine2 WorldToPixels(int widthPx, int heightPx) const;
  // Frame pixels back to world units.
  Vec2 ScreenToWorld(Vec2 px, int widthPx, int heightPx) const;
};

}  // namespace eng
