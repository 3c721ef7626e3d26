#pragma once
// Moves its object to and fro along a line, easing at both ends: saws that guard a stretch by
// sweeping across it.

#include "engine/engine.h"

namespace pg {

class RunSlider : public eng::Behaviour {
 public:
  eng::Vec2 Travel{0, 2};  // from the start place to the far end, world units
  float Period = 2;        // seconds for a full there-and-back
  float Phase = 0;         // 0..1 of a period at the start

  void Awake() override;
  void Update() override;

  static void Register(eng::Module& m);

 private:
  eng::Vec3 origin_;
  float t_ = 0;
};

}  // namespace pg
