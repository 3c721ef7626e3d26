/*
 * Collects its bombs on waking, then on StartPlay hands each the same fuse and schedules, by
 * operation name, the sounds and its own removal. Awake has to run first, or a group that relies
 * on the default Hazard list has no bombs to light.
 */
#include "HazardGroupScript.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr float kWarnBefore = 1;       // the hiss, seconds before the fuse ends
// Has to stay above the 0.2 s by which a bomb may go off late, or the removal would take bombs
// still waiting.
constexpr float kLingers = 0.5f;       // the group stays this long after its fuse
constexpr float kWarningVolume = 0.02f;
constexpr float kExplosionVolume = 0.17f;
}  // namespace

void HazardGroupScript::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
  if (Hazard.empty()) {
    // Depth-first walk with a stack. Children are pushed in reverse so they pop in order, which
    // lists the bombs parent first, then child by child.
    std::vector<GameObject*> open{&gameObject()};
    while (!open.empty()) {
      GameObject* o = open.back();
      open.pop_back();
      if (auto* bomb = o->GetComponent<HazardAnimationScript>()) Hazard.emplace_back(bomb);
      const auto& ch = o->transform.children();
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) open.push_back(*it);
    }
  }
}

void HazardGroupScript::StartPlay() {
  // With a fuse of 3, each bomb schedules a hiss at 2 s, a blast sound at 3 and the removal at
  // 3.5. If no bomb is alive, nothing is scheduled and the group stays.
  const float L = MyLifeTime;
  for (auto& ref : Hazard) {
    HazardAnimationScript* bomb = ref.get();
    if (!bomb) continue;
    bomb->LifeTime = L;
    bomb->StartHazard();
    SoundTime = L - kWarnBefore;
    Invoke("PlaySound", SoundTime);
    Invoke("PlayExplosionSound", L);
    // A fuse already spent goes off next frame: the group waits for it, or its bombs would go
    // with it unexploded.
    HazardGroupLife = std::max(L, 0.0f) + kLingers;
    World::Current()->Destroy(&gameObject(), HazardGroupLife);
  }
}

void HazardGroupScript::PlaySound() {
  if (AudioSource* s = Source.get()) {
    s->volume = kWarningVolume;
    s->PlayOneShot(WarningSound);
  }
}

void HazardGroupScript::PlayExplosionSound() {
  if (AudioSource* s = Source.get()) {
    s->volume = kExplosionVolume;
    s->PlayOneShot(ExplosionSound);
  }
}

void HazardGroupScript::Register(Module& m) {
  m.Type<HazardGroupScript>("HazardGroupScript")
      .Field("Hazard", &HazardGroupScript::Hazard)
      .Field("WarningSound", &HazardGroupScript::WarningSound)
      .Field("ExplosionSound", &HazardGroupScript::ExplosionSound)
      .Field("Source", &HazardGroupScript::Source)
      .Op("StartPlay", &HazardGroupScript::StartPlay)
      .Op("PlaySound", &HazardGroupScript::PlaySound)
      .Op("PlayExplosionSound", &HazardGroupScript::PlayExplosionSound);
}

}  // namespace pg
