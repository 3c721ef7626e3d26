/*
 * A contact enters through OnTriggerEnter2D, which sorts it by tag, leaves a tank to KnockOut and
 * ends in Explode. KnockOut follows the mode flags, and IsCaptureFlag and MyTag must be set before
 * Awake, which settles the tag a victim has to carry. Update is the other way out: it removes a
 * stray shot with no explosion or crater.
 */
#include "BooletScript.h"

#include "TankBase.h"

#include <cmath>

namespace pg {
using namespace eng;

// On flag maps a tank without MyTag still stops the shot but is not knocked out.
void BooletScript::Awake() { PlayerTag = IsCaptureFlag ? MyTag : "Player"; }

void BooletScript::Start() {
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->AddForce(transform().right().xy() * ForcePower, ForceMode2D::Impulse);
}

void BooletScript::Update() {
  age_ += Time::deltaTime;
  Vec2 p = transform().position().xy();
  // Bounds are measured from the world origin: with the defaults, x = 12.1 or y = -7.6 is outside.
  if (age_ > LifeTime || std::fabs(p.x) > Bounds.x || std::fabs(p.y) > Bounds.y)
    World::Current()->Destroy(&gameObject());
}

void BooletScript::OnTriggerEnter2D(Collider2D& other) {
  if (done_) return;
  GameObject& c = other.gameObject();
  if (c.name == gameObject().name) return;
  World& w = *World::Current();
  if (c.CompareTag(PlayerTag)) {
    if (ExplosionPrefab) w.Instantiate(ExplosionPrefab, transform().position(), Quat::Identity());
    KnockOut(c);
    // A stored 0 means vibration is on.
    if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  } else {
    if (c.CompareTag("Hazard")) w.Destroy(&c);
    if (ExplosionPrefab) w.Instantiate(ExplosionPrefab, transform().position(), Quat::Identity());
  }
  Explode();
}

void BooletScript::KnockOut(GameObject& tank) {
  World& w = *World::Current();
  if (Log::Enabled("tank"))
    Log::Topic("tank", tank.name + " knocked out by " + gameObject().name + " at " + std::to_string(Time::time) + " s");
  auto bigBang = [&] {
    if (BigExplosion) w.Instantiate(BigExplosion, transform().position(), transform().rotation());
  };
  MatchController* mc = MatchController::Current();
  if (IsDeathMatch) {
    tank.SetActive(false);
    bigBang();
    // Indexed by seat, so the order must match SeatOfName: seat 1 calls AddBlue. A negative seat
    // scores nothing.
    static const char* const kCredit[kSeats] = {"AddRed", "AddBlue", "AddGreen", "AddYellow"};
    if (int seat = SeatOfName(gameObject().name); seat >= 0 && mc) mc->Call(kCredit[seat]);
  } else if (IsCaptureFlag) {
    auto* t = tank.GetComponent<TankBase>();
    // A carrier tagged PlayerRed has the blue flag, so that is the one brought back, and the other
    // way round.
    if (t && t->IsGetFlag && mc) {
      if (tank.CompareTag("PlayerRed"))
        mc->Call("ActiveBlueFlag");
      else if (tank.CompareTag("PlayerBlue"))
        mc->Call("ActiveRedFlag");
    }
    tank.SetActive(false);
    bigBang();
  } else if (auto* t = tank.GetComponent<TankBase>()) {
    // In the plain battle DestroyTank takes over, and BigExplosion is not spawned here.
    t->DestroyTank();
  }
}

void BooletScript::Explode() {
  done_ = true;
  if (HolePrefab) World::Current()->Instantiate(HolePrefab, transform().position(), transform().rotation());
  World::Current()->Destroy(&gameObject());
}

void BooletScript::Register(Module& m) {
  m.Type<BooletScript>("BooletScript")
      .Field("ForcePower", &BooletScript::ForcePower)
      .Field("ExplosionPrefab", &BooletScript::ExplosionPrefab)
      .Field("BigExplosion", &BooletScript::BigExplosion)
      .Field("HolePrefab", &BooletScript::HolePrefab)
      .Field("IsDeathMatch", &BooletScript::IsDeathMatch)
      .Field("IsCaptureFlag", &BooletScript::IsCaptureFlag)
      .Field("MyTag", &BooletScript::MyTag)
      .Field("LifeTime", &BooletScript::LifeTime)
      .Field("Bounds", &BooletScript::Bounds);
}

}  // namespace pg
