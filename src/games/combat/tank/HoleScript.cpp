#include "HoleScript.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kBlendPerFrame = 0.001f;  // of the way to NewColor, per 1/60 s
constexpr float kGone = 0.02f;            // opacity below which nobody sees it
// The crater is shown in opacity steps of this much (a few levels of 255): it then changes about
// once a second instead of at every step of the fade, and a window keeps it in a texture between.
constexpr float kShownStep = 1.0f / 64;
}  // namespace

float HoleScript::Shown(float alpha) { return std::ceil(alpha / kShownStep - 1e-3f) * kShownStep; }

void HoleScript::Start() {
  art_ = GetComponent<ArtRenderer>();
  Color c = art_ && art_->tint.a ? art_->tint : Color{60, 45, 40, 255};
  r_ = c.r, g_ = c.g, b_ = c.b;
  a_ = art_ ? art_->opacity : 1;
  if (art_) art_->opacity = Shown(a_);
}

void HoleScript::Update() {
  // The fade is slow: a step every tenth of a second looks the same and costs a sixth.
  since_ += Time::deltaTime;
  if (since_ < 0.1f) return;
  float t = 1 - std::pow(1 - kBlendPerFrame, since_ * 60);
  since_ = 0;
  r_ += (float(NewColor.r) - r_) * t;
  g_ += (float(NewColor.g) - g_) * t;
  b_ += (float(NewColor.b) - b_) * t;
  a_ += (float(NewColor.a) / 255.0f - a_) * t;
  if (art_) {
    art_->tint = Color{uint8_t(r_), uint8_t(g_), uint8_t(b_), 255};
    art_->opacity = Shown(a_);
  }
  if (a_ < kGone) World::Current()->Destroy(&gameObject());
}

void HoleScript::Register(Module& m) { m.Type<HoleScript>("HoleScript").Field("NewColor", &HoleScript::NewColor); }

}  // namespace pg
