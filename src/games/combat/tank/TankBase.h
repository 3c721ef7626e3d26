#pragma once
// What a person's tank and a bot tank share: turning in place and driving ahead along the right
// axis, up to five shots refilled over time, the shot or the double laser, bonus boxes (shrink,
// laser, shield) and their clean-up, the flag of the flag maps, the engine sound, track marks and
// the knock-out. TankScript adds the seat's button, TankAI the sensors and timers.

#include "framework/framework.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

class TankBase : public eng::Behaviour {
 public:
  static constexpr int kShots = 5;
  static constexpr float kRefill = 1.5f;  // seconds per shot coming back

  // Scene fields.
  float Speed = 140;                                     // turning rate, degrees per second
  float Movespeed = 5;                                   // driving speed, units per second
  std::array<eng::Ref<eng::GameObject>, kShots> Bullet;  // shot indicators, shown while that shot is in hand
  eng::Prefab BulletPrefab;
  eng::Ref<eng::GameObject> BulletTransform;  // muzzle
  eng::Prefab LaserPrefab;
  std::array<eng::Ref<eng::GameObject>, 2> LaserTransform;  // the two laser muzzles
  std::array<eng::Ref<eng::GameObject>, 2> TankHead;        // 0 the gun turret, 1 the laser turret
  eng::Ref<eng::GameObject> Shield;                         // shield display
  eng::Prefab StarEffect;                                   // spawned at a box pick-up
  eng::Vec3 NewScale{0.6f, 0.6f, 0.6f};                     // scale of the shrink bonus
  float scalingRate = 0.05f;                                // shrink and grow-back blend, per second / 2
  std::vector<eng::Ref<eng::GameObject>> Trails;            // track-mark emitters, children of the tank
  eng::Prefab TankBody, BigExplosion;                       // wreck; big explosion
  eng::ClipRef TankSound, ShotFiring, LaserShootSound, LaserBonusSound, ShieldOnSound, ToySound, powerUp,
      ShieldOffSound;
  eng::Ref<eng::AudioSource> Source;      // one-shots; the tank's own when left empty
  eng::Ref<eng::AudioSource> FireSource;  // the engine loop
  bool Deathmatch = false;                // knocked out and brought back, 2.5 s bonuses
  bool IsCaptureFlag = false;             // a flag map's tank
  bool isRed = false;                     // flag maps: the red team
  eng::Ref<eng::GameObject> Flag;         // the enemy flag shown while carried
  std::string FlagTag, MyBaseTag;         // flag maps: tag of the enemy flag, of the own base
  std::string StartTag;                   // the tank's tag, given back when a shield ends
  eng::Ref<eng::GameObject> StartPoint;   // where the map has it start (optional): placed there on waking

  // State.
  float curSpeed = 0;      // signed turning rate, +Speed or -Speed
  int RandomSpeed = 0;     // 1 turns by +Speed, 2 by -Speed
  bool IsRotation = true;  // turning in place; false: driving ahead
  bool IsSMove = false;    // released by the match controller
  float MoveTimer = 0;     // seconds released since the last button release (or bot shot)
  bool IsShoot = false;    // a shot is pending
  int BulletCount = kShots;
  float BulletTimer = 0;
  eng::Vec3 StartScale{1, 1, 1};
  bool IsBonus = false;
  int RandomBonus = 0;  // 0 none, 1 shrink, 2 laser, 3 shield; kept until the clean-up ran
  float BonusTimer = 0;
  bool IsGetFlag = false;
  bool IsReset = false;  // started once

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Operations.
  void Go();
  // The tank battle's knock-out: into the elimination list in a tournament, track marks left behind,
  // a wreck and a big explosion where it stood, and the tank removed.
  void DestroyTank();

  // Seconds a bonus runs: 2.5 on a deathmatch tank, 10 otherwise.
  float BonusLimit() const { return Deathmatch ? 2.5f : 10.0f; }
  bool LaserOn() const { return IsBonus && RandomBonus == 2; }
  bool Shielded() const { return IsBonus && RandomBonus == 3; }
  // The team tag enemy shots look for: "Player", or the team's tag on a flag map.
  const std::string& ActiveTag() const { return gameObject().tag; }
  // Distance each tread has rolled, units (opposite signs while turning): the art scrolls them.
  float TreadLeft() const { return treadLeft_; }
  float TreadRight() const { return treadRight_; }
  // Seconds since the last shot left the muzzle (large when none did).
  float SinceShot() const { return float(eng::Time::time - lastShot_); }

  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b);

 protected:
  // Each frame's shared steps, in the order the two kinds run them.
  void UpdateAmmo();
  void Motion(bool drive);
  void Fire(bool recoil);
  void UpdateBonus();
  // Press: the turning direction flips.
  void ReverseTurn();
  void PlayOneShot(const eng::ClipRef& clip);
  void PlayClip(const char* clip);
  eng::Animator* anim_ = nullptr;
  eng::Rigidbody2D* rb_ = nullptr;

 private:
  void PickUpBox(eng::GameObject& box);
  void CleanUpBonus();
  void SetEngine(float volume, float pitch);
  void Spawn(const eng::Prefab& shot, eng::GameObject* at);
  float treadLeft_ = 0, treadRight_ = 0;
  bool driving_ = false;  // the body drives ahead at the next physics steps
  double lastShot_ = -1e9;
};

template <class T>
eng::TypeBuilder<T> TankBase::Fields(eng::TypeBuilder<T> b) {
  b.Field("Speed", &TankBase::Speed)
      .Field("Movespeed", &TankBase::Movespeed)
      .Field("Bullet", &TankBase::Bullet)
      .Field("BulletPrefab", &TankBase::BulletPrefab)
      .Field("BulletTransform", &TankBase::BulletTransform)
      .Field("LaserPrefab", &TankBase::LaserPrefab)
      .Field("LaserTransform", &TankBase::LaserTransform)
      .Field("TankHead", &TankBase::TankHead)
      .Field("Shield", &TankBase::Shield)
      .Field("StarEffect", &TankBase::StarEffect)
      .Field("NewScale", &TankBase::NewScale)
      .Field("scalingRate", &TankBase::scalingRate)
      .Field("Trails", &TankBase::Trails)
      .Field("TankBody", &TankBase::TankBody)
      .Field("BigExplosion", &TankBase::BigExplosion)
      .Field("TankSound", &TankBase::TankSound)
      .Field("ShotFiring", &TankBase::ShotFiring)
      .Field("LaserShootSound", &TankBase::LaserShootSound)
      .Field("LaserBonusSound", &TankBase::LaserBonusSound)
      .Field("ShieldOnSound", &TankBase::ShieldOnSound)
      .Field("ShieldOffSound", &TankBase::ShieldOffSound)
      .Field("ToySound", &TankBase::ToySound)
      .Field("powerUp", &TankBase::powerUp)
      .Field("Source", &TankBase::Source)
      .Field("FireSource", &TankBase::FireSource)
      .Field("Deathmatch", &TankBase::Deathmatch)
      .Field("IsCaptureFlag", &TankBase::IsCaptureFlag)
      .Field("isRed", &TankBase::isRed)
      .Field("Flag", &TankBase::Flag)
      .Field("FlagTag", &TankBase::FlagTag)
      .Field("MyBaseTag", &TankBase::MyBaseTag)
      .Field("StartTag", &TankBase::StartTag)
      .Field("StartPoint", &TankBase::StartPoint)
      .Op("Go", &TankBase::Go)
      .Op("DestroyTank", &TankBase::DestroyTank);
  return b;
}

}  // namespace pg
