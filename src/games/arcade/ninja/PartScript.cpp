/*
 * Turns collisions of a body part into damage for the fighter it belongs to. The other object's
 * tag decides whether and how much it hurts; the owner then loses health, the part flashes and
 * SparkAndPush answers at the contact. Weapon clashes share that last step.
 */
#include "PartScript.h"

#include "NinjaScript.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kFlashSeconds = 0.3f;
constexpr float kHazardFactor = 3;
}  // namespace

bool IsWeaponTag(const std::string& tag) {
  return tag == "RedTeamWeapon" || tag == "BlueTeamWeapon" || tag == "GreenTeamWeapon" || tag == "YellowTeamWeapon";
}

void SparkAndPush(const Collision2D& c, const Prefab& spark, Vec2 from, float force) {
  if (c.contacts.empty()) return;
  const ContactPoint2D& p = c.contacts.front();
  // The angle is measured from the x axis while up lies at 90 degrees: a normal of (0, 1) gives 0,
  // (1, 0) gives -90.
  float up = std::atan2(p.normal.y, p.normal.x) * kRad2Deg - 90;
  World::Current()->Instantiate(spark, {p.point.x, p.point.y, 0}, Quat::AboutZ(up));
  if (Rigidbody2D* rb = c.rigidbody) rb->AddForce((p.point - from).Normalized() * force);
}

void PartScript::Awake() {
  owner_ = gameObject().GetComponentInParent<NinjaScript>();
  if (MyTag.empty() && owner_) MyTag = owner_->MyTag;
}

void PartScript::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  if (!other || !owner_) return;
  const std::string& tag = other->tag;
  if (tag == MyTag || tag == MyTag + "Weapon") return;
  float damage;
  if (tag == "Hazard")
    damage = Damage * kHazardFactor;
  else if (IsWeaponTag(tag))
    damage = Damage;
  else
    return;
  // Limbs brush past each other all the time in a tangle: only a blow counts.
  if (c.relativeVelocity.Length() < MinHitSpeed) return;
  owner_->AddDamage(damage);
  if (GameObject* white = WhiteLayer.get()) {
    white->SetActive(true);
    // A new hit restarts the flash: struck again after 0.2 seconds, the part stays white until
    // 0.5.
    CancelInvoke("LayerOff");
    Invoke("LayerOff", kFlashSeconds);
  }
  SparkAndPush(c, StarPrefab, transform().position().xy(), force);
}

void PartScript::LayerOff() {
  if (GameObject* white = WhiteLayer.get()) white->SetActive(false);
}

void PartScript::Register(Module& m) {
  m.Type<PartScript>("PartScript")
      .Field("MyTag", &PartScript::MyTag)
      .Field("Damage", &PartScript::Damage)
      .Field("WhiteLayer", &PartScript::WhiteLayer)
      .Field("StarPrefab", &PartScript::StarPrefab)
      .Field("force", &PartScript::force)
      .Field("MinHitSpeed", &PartScript::MinHitSpeed)
      .Op("LayerOff", &PartScript::LayerOff);
}

}  // namespace pg
