/*
 * Answers a clash between weapons of different teams with sound, spark and push, and takes no
 * health.
 */
#include "WooshScript.h"

#include "NinjaScript.h"
#include "PartScript.h"

namespace pg {
using namespace eng;

void WooshScript::Awake() {
  owner_ = gameObject().GetComponentInParent<NinjaScript>();
  if (MyTag.empty() && owner_) MyTag = owner_->MyTag + "Weapon";
}

void WooshScript::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  // Body parts, hazards and weapons with the same tag stop here; RedTeamWeapon goes on only
  // against the Blue, Green or Yellow one.
  if (!other || other->tag == MyTag || !IsWeaponTag(other->tag)) return;
  if (owner_) owner_->Woosh();
  SparkAndPush(c, StarPrefab, transform().position().xy(), force);
}

void WooshScript::Register(Module& m) {
  m.Type<WooshScript>("WooshScript")
      .Field("MyTag", &WooshScript::MyTag)
      .Field("StarPrefab", &WooshScript::StarPrefab)
      .Field("force", &WooshScript::force);
}

}  // namespace pg
