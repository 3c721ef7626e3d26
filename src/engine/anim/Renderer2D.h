#pragma once
// Base of everything drawn in the world or on a canvas. Drawn in (sortingLayer, sortingOrder,
// scene order); the painter arrives placed at the object (its position, z rotation and scale).

#include "engine/core/core.h"
#include "engine/render/render.h"

namespace eng {

struct DrawContext {
  Painter& painter;
  float time;     // game time, for ambient motion
  bool onCanvas;  // canvas units (reference pixels) instead of world units
};

class Renderer2D : public Behaviour {
 public:
  int sortingLayer = 0;  // larger draws later
  int sortingOrder = 0;
  bool visible = true;
  // Multiplies the opacity of this renderer (fades); canvas groups multiply on top.
  float opacity = 1;
  virtual void Draw(DrawContext& ctx) = 0;
};

}  // namespace eng
