#pragma once
// Finds, every frame, every collider within `checkRadius` on `CheckLayers`, nearest first, and the
// nearest one's object.

#include "LayerMask.h"

#include <vector>

namespace pg {

class ObjectSens : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float checkRadius = 0;  // world units
  LayerMask CheckLayers;
  // The nearest object found; kept while nothing is in range.
  eng::Ref<eng::GameObject> Puck;
  // This frame's colliders, nearest first (empty when none is in range).
  std::vector<eng::Ref<eng::Collider2D>> Colliders;

  void Update() override;
};

}  // namespace pg
