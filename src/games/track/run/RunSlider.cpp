#include "RunSlider.h"

#include <cmath>

namespace pg {
using namespace eng;

// The sweep is measured from this local position, so it follows a moving parent.
void RunSlider::Awake() { origin_ = transform().localPosition; }

void RunSlider::Update() {
  if (!(Period > 0.01f)) return;
  t_ += Time::deltaTime;
  // Runs from 0 to 1 and back once per Period: with Phase 0 it is 0 at the start and 1 at half a
  // Period.
  float u = 0.5f - 0.5f * std::cos(2 * kPi * (t_ / Period + Phase));
  transform().localPosition = origin_ + Vec3{Travel.x * u, Travel.y * u, 0};
}

void RunSlider::Register(Module& m) {
  m.Type<RunSlider>("RunSlider")
      .Field("Travel", &RunSlider::Travel)
      .Field("Period", &RunSlider::Period)
      .Field("Phase", &RunSlider::Phase);
}

}  // namespace pg
