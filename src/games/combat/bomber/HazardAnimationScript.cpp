#include "HazardAnimationScript.h"

namespace pg {
using namespace eng;

namespace {
constexpr float kLoopAfter = 0.4f;     // the drop-in clip's length, seconds
constexpr float kMaxLateness = 0.2f;   // bombs of a group go off over this spread, seconds
}  // namespace

void HazardAnimationScript::Awake() {
  anim_ = gameObject().GetComponentInChildren<Animator>();
  look_ = gameObject().GetComponentInChildren<ArtRenderer>();
}

void HazardAnimationScript::StartHazard() {
  if (anim_) anim_->Restart("HazardAnimation");
  Invoke("PlayLoop", kLoopAfter);
  float delay = LifeTime + Random::Range(0.0f, kMaxLateness);
  explodesAt_ = Time::time + double(std::max(delay, 0.0f));
  // The look counts the fuse down to this moment.
  if (look_) look_->value = float(explodesAt_);
  Invoke("StartExplosion", delay);
}

void HazardAnimationScript::PlayLoop() {
  if (anim_) anim_->Play("HazardLoopAnimation");
}

void HazardAnimationScript::StartExplosion() {
  World& w = *World::Current();
  w.Instantiate(ExplosionPrefab, transform().position(), transform().rotation());
  w.Destroy(&gameObject());
}

void HazardAnimationScript::Register(Module& m) {
  m.Type<HazardAnimationScript>("HazardAnimationScript")
      .Field("ExplosionPrefab", &HazardAnimationScript::ExplosionPrefab)
      .Op("StartHazard", &HazardAnimationScript::StartHazard)
      .Op("PlayLoop", &HazardAnimationScript::PlayLoop)
      .Op("StartExplosion", &HazardAnimationScript::StartExplosion);
}

}  // namespace pg
