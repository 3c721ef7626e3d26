#pragma once
// A tap on the screen (not on a seat's control) splashes the water there, or drops a copy of
// `objectToInstantiate` into it at a random size, turn and matching mass.

#include "engine/engine.h"

namespace pg {

class Water2D;

class WaterTester : public eng::Behaviour {
 public:
  eng::Ref<Water2D> water;
  float force = 1;  // entry speed of a tap, the water's local units per step (negative: down)
  float size = 1;   // entry width, world units
  eng::Prefab objectToInstantiate;

  void Update() override;
  // What one tap at a world point does.
  void Tap(eng::Vec2 world);
  static void Register(eng::Module& m);
};

}  // namespace pg
