/*
 * Carries a cannonball from launch to its end, which is a hit, a sinking or the timeout set in
 * Start. Entering water raises the drag, and FixedUpdate then waits for the ball to slow down
 * before removing it. A collision scores through the match controller instead. Both endings share
 * spent_, so a ball gets only one of them.
 */
#include "CannonBallScript.h"

#include "SeaBattleController.h"

#include "framework/framework.h"
#include "games/combat/water/water.h"

namespace pg {
using namespace eng;

namespace {
// Speed at or below which a ball in the water goes under: at 3.5 it sinks, at 3.6 it moves on.
constexpr float kSinkSpeed = 3.5f;
}  // namespace

void CannonBallScript::Start() {
  rb_ = GetComponent<Rigidbody2D>();
  controller_ = MatchController::Current<SeaBattleController>();
  World::Current()->Destroy(&gameObject(), LifeTime);
  if (rb_) rb_->AddForce(transform().right().xy() * ForcePower, ForceMode2D::Impulse);
}

void CannonBallScript::FixedUpdate() {
  MoveSpeed = rb_ ? rb_->velocity().Length() : 0;
  // At the top of a steep lob a ball is slow too, but it has not fallen into the water yet.
  if (spent_ || !InWater || MoveSpeed > kSinkSpeed) return;
  // Set before the removal, so a collision reported afterwards no longer scores.
  spent_ = true;
  if (Splash) World::Current()->Instantiate(Splash, transform().position(), transform().rotation());
  World::Current()->Destroy(&gameObject());
}

void CannonBallScript::OnTriggerEnter2D(Collider2D& other) {
  // Only the first contact with water counts; later ones leave the drag as it is.
  if (InWater || !other.gameObject().GetComponent<Water2D>()) return;
  InWater = true;
  if (rb_) rb_->drag = WaterDrag;
}

void CannonBallScript::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* ship = c.gameObject;
  // One ball sinks one ship, and a ship hit by two balls in one step counts once.
  if (spent_ || !ship || ship->destroyRequested()) return;
  spent_ = true;
  const std::string& mine = gameObject().name;
  // A ball named "ShipRed" that hits a "ShipRed" costs its seat a point; a ship of another name
  // earns one.
  const bool own = ship->name == mine;
  const int seat = SeatOfShip(mine);
  World& w = *World::Current();
  if (TextPrefab)
    if (GameObject* t = w.Instantiate(TextPrefab, ship->transform.position(), Quat::Identity())) {
      if (auto* art = t->GetComponentInChildren<ArtRenderer>()) {
        art->text = own ? "-1" : "+1";
        // The text takes the shooter's colour, while the wreck below takes that of the ship.
        if (seat >= 0) art->tint = SeatColors::Of(seat);
        art->variant = own ? 1 : 0;
      }
    }
  if (controller_) {
    if (own)
      controller_->DeletePoint(seat);
    else
      controller_->AddPoint(seat);
  }
  // A stored 0 means vibration is on.
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  if (BigExplosion) w.Instantiate(BigExplosion, transform().position(), Quat::Identity());
  if (ShipRuin) {
    if (GameObject* ruin = w.Instantiate(ShipRuin, ship->transform.position(), ship->transform.rotation()))
      if (auto* art = ruin->GetComponentInChildren<ArtRenderer>())
        if (int shipSeat = SeatOfShip(ship->name); shipSeat >= 0) art->tint = SeatColors::Of(shipSeat);
  }
  // Destroyed last, because the effects above read the ship's name, position and rotation.
  w.Destroy(ship);
  w.Destroy(&gameObject());
}

void CannonBallScript::Register(Module& m) {
  m.Type<CannonBallScript>("CannonBallScript")
      .Field("ForcePower", &CannonBallScript::ForcePower)
      .Field("LifeTime", &CannonBallScript::LifeTime)
      .Field("BigExplosion", &CannonBallScript::BigExplosion)
      .Field("ShipRuin", &CannonBallScript::ShipRuin)
      .Field("Splash", &CannonBallScript::Splash)
      .Field("TextPrefab", &CannonBallScript::TextPrefab)
      .Field("WaterDrag", &CannonBallScript::WaterDrag);
}

}  // namespace pg
