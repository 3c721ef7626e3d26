#pragma once
// Finds, every frame, the body of the nearest collider within `checkRadius` on `CheckLayers`.

#include "LayerMask.h"

namespace pg {

class Sense : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float checkRadius = 0;  // world units
  LayerMask CheckLayers;
  // The body of the nearest collider found (empty when that collider has no body); kept while
  // nothing is in range.
  eng::Ref<eng::Rigidbody2D> Puck;

  void Update() override;
};

}  // namespace pg
