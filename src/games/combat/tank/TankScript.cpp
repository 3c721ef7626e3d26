#include "TankScript.h"

#include "TankPilot.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

void TankScript::Start() {
  TankBase::Start();
  AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

void TankScript::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void TankScript::Update() {
  UpdateAmmo();
  if (IsSMove) MoveTimer += Time::deltaTime;
  Motion(true);
  Fire(true);
  UpdateBonus();
}

void TankScript::PlayerButton() {
  if (!IsSMove) return;
  if (LaserOn() || BulletCount >= 1) IsShoot = true;
  ReverseTurn();
}

void TankScript::PressButton() {
  if (IsSMove) IsRotation = false;
}

void TankScript::ButtonUp() {
  IsRotation = true;
  MoveTimer = 0;
}

void TankScript::ButtonDown() {
  PlayerButton();
  PressButton();
}

std::string TankScript::EnemyTag() const {
  if (!IsCaptureFlag) return "Player";
  return isRed ? "PlayerBlue" : "PlayerRed";
}

AutopilotHint TankScript::PlayerHint() const {
  if (!gameObject().activeInHierarchy() || !IsSMove) return {};
  TankPlan plan;
  plan.boxRadius = 5;
  plan.aimRange = IsGetFlag ? 3.0f : 8.0f;  // a carrier makes for home, it fights only what is in its way
  TankSight s = LookAround(*this, EnemyTag(), plan);
  // With an enemy near the barrel a person taps away: every tap fires and flips the turn, so the
  // barrel wobbles across the enemy. Otherwise they hold while the way ahead is right and let go
  // once it is off by much.
  if (s.aim && (LaserOn() || BulletCount > 0)) {
    if (IsRotation) return {std::fabs(HeadingError(*this, *s.aim)) < 20, 0, 0};
    return {std::fabs(HeadingError(*this, *s.aim)) < 4, 0, 0};
  }
  if (!s.waypoint) return {};
  float dist = Vec2::Distance(transform().position().xy(), *s.waypoint);
  // Nobody keeps driving into a wall that stands before the point they are making for.
  RaycastHit2D ahead =
      Physics2D::Raycast(transform().position().xy(), transform().right().xy(), 1, TankSightMask(), &gameObject());
  if (ahead && ahead.distance < std::min(0.75f, dist - 0.2f) && !ahead.gameObject()->GetComponent<TankBase>())
    return {};
  if (IsRotation)
    return {dist > 0.4f && (TurnAhead(*this, *s.waypoint) < 20 || TurnAhead(*this, *s.waypoint) > 356), 0, 0};
  return {dist > 0.3f && std::fabs(HeadingError(*this, *s.waypoint)) < 25, 0, 0};
}

void TankScript::Register(Module& m) {
  TankBase::Fields(m.Type<TankScript>("TankScript"))
      .Op("PlayerButton", &TankScript::PlayerButton)
      .Op("PressButton", &TankScript::PressButton)
      .Op("ButtonUp", &TankScript::ButtonUp)
      .Op("ButtonDown", &TankScript::ButtonDown);
}

}  // namespace pg
