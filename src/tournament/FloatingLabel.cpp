#include "FloatingLabel.h"

#include "engine/ui/ui.h"

#include <algorithm>

namespace pg {
using namespace eng;

void FloatingLabel::Start() { World::Current()->Destroy(&gameObject(), LifeTime); }

void FloatingLabel::Update() {
  age_ += Time::deltaTime;
  transform().localPosition.y += RiseSpeed * Time::deltaTime;
  // Holds full strength for the first half, so the number can be read before it fades.
  float fade = LifeTime > 0 ? std::clamp(2 - 2 * age_ / LifeTime, 0.0f, 1.0f) : 0;
  if (auto* g = GetComponent<CanvasGroup>()) g->alpha = fade;
}

void FloatingLabel::Register(eng::Module& m) {
  m.Type<FloatingLabel>("FloatingLabel")
      .Field("RiseSpeed", &FloatingLabel::RiseSpeed)
      .Field("LifeTime", &FloatingLabel::LifeTime);
}

}  // namespace pg
