#pragma once
// A panel that pops in when shown: it grows from a little smaller with a small overshoot, in real
// time so a paused game does not freeze it.

#include "engine/engine.h"

namespace pg {

class PanelPop : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float Duration = 0.22f;  // seconds
  float From = 0.88f;      // starting scale

  void Awake() override;
  void OnEnable() override;

 private:
  eng::Vec3 scale_{1, 1, 1};
};

}  // namespace pg
