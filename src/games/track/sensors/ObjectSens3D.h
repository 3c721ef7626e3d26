#pragma once
// ObjectSens for the screen-plane "3D" objects: a sphere check served by the 2D circle query,
// ordered by full 3D distance.

#include "LayerMask.h"

#include <vector>

namespace pg {

class ObjectSens3D : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float checkRadius = 0;  // world units
  LayerMask CheckLayers;
  float Timer = 0;  // seconds since start; nothing reads it
  eng::Ref<eng::GameObject> Puck;
  std::vector<eng::Ref<eng::Collider2D>> Colliders;

  void Update() override;
};

}  // namespace pg
