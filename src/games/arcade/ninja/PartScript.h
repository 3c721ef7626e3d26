#pragma once
// A body part that can be hurt: another seat's weapon takes its Damage off the owner, a hazard three
// times as much. A hit flashes the part white, sparks at the contact and knocks the hitter away.

#include "engine/engine.h"

#include <string>

namespace pg {

class NinjaScript;

class PartScript : public eng::Behaviour {
 public:
  // Scene fields.
  std::string MyTag;  // the owner's team tag (default: the owner's)
  float Damage = 5;   // health a weapon hit takes
  eng::Ref<eng::GameObject> WhiteLayer;  // shown for 0.3 s after a hit
  eng::Prefab StarPrefab;                // the hit spark
  float force = 300;                     // newtons on the hitter, for one step
  float MinHitSpeed = 0;                 // units per second the hitter must strike with

  void Awake() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;

  // Operations.
  void LayerOff();

  NinjaScript* owner() const { return owner_; }
  static void Register(eng::Module& m);

 private:
  NinjaScript* owner_ = nullptr;
};

// True for the four seats' weapon tags ("RedTeamWeapon" ...).
bool IsWeaponTag(const std::string& tag);
// The spark of a hit at the collision's first point, turned so its up faces the normal; and the
// other body pushed away from `from` along the line to that point.
void SparkAndPush(const eng::Collision2D& c, const eng::Prefab& spark, eng::Vec2 from, float force);

}  // namespace pg
