#include "TankAI.h"

#include "TankRules.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kThink = 0.25f;        // seconds between looks round
constexpr float kAllOut = 60;          // after this long released, a bot hunts for good
constexpr float kAttackShare = 0.65f;  // flag maps: bots that go for the flag rather than guard
}  // namespace

void TankAI::Awake() {
  TankBase::Awake();
  PlayerTag = IsCaptureFlag ? MyTag : "Player";
}

void TankAI::Start() {
  TankBase::Start();
  layerMask = LayerMask::AllExcept({"Effector", "Bullet", "Plane"});
  CanMove = true;
  WaitTime = Random::Range(1.7f, 3.5f);
  // The first seconds are the timers' own: nobody is hunted straight from the start.
  moodTimer_ = Random::Range(3.0f, 6.0f);
}

void TankAI::OnEnable() {
  TankBase::OnEnable();
  if (IsCaptureFlag) attacker_ = Random::Value() < kAttackShare;
  sight_ = {};
  thinkTimer_ = 0;
  if (!IsReset) return;
  AImoveTime = 0;
  IsStand = true;
}

void TankAI::PlayerButton() {
  if (!IsSMove || !CanMove) return;
  IsShoot = true;
  IsRotation = false;
  ReverseTurn();
  CanMove = false;
}

void TankAI::ButtonUp() {
  IsRotation = true;
  MoveTimer = 0;
  WaitTime = IsStand ? 4 : Random::Range(0.3f, 5.5f);
  CanMove = true;
}

void TankAI::Press(float driveSeconds) {
  WaitTime = 0;
  PlayerButton();
  AImoveTime = driveSeconds;
  IsButtonUp = false;
}

void TankAI::Update() {
  const float dt = Time::deltaTime;
  if (IsStand) {
    if (StandWaitTimer > 0) {
      StandWaitTimer -= dt;
    } else {
      IsStand = false;
      StandWaitTimer = 4;
    }
  }
  if (IsNiidUI) UpdateAmmo();
  if (IsSMove) {
    MoveTimer += dt;
    releasedFor_ += dt;
    if (WaitTime > 0) {
      WaitTime -= dt;
      IsButtonUp = true;
    } else if (IsButtonUp) {
      PlayerButton();
      AImoveTime = Random::Range(1.0f, 3.0f);
      IsButtonUp = false;
    }
    if (AImoveTime > 0) {
      AImoveTime -= dt;
    } else if (!IsButtonUp) {
      ButtonUp();
      IsButtonUp = true;
    }
  }
  Motion(AImoveTime > 0);
  if (IsShoot && MoveTimer >= 0.5f) {
    Fire(false);
    MoveTimer = 0;
  }
  UpdateBonus();
}

void TankAI::FixedUpdate() {
  TankBase::FixedUpdate();
  if (!IsSMove) return;
  tapCooldown_ -= Time::deltaTime;
  Sensors();
}

void TankAI::Sensors() {
  const Vec2 right = transform().right().xy(), up = transform().up().xy();
  const Vec2 origin = transform().position().xy() + right * frontSensorPos.x + up * frontSensorPos.y;
  const GameObject* self = &gameObject();
  // The side rays only matter to a bot not yet standing.
  for (Vec2 side : {up, -up}) {
    if (IsStand) break;
    RaycastHit2D hit = Physics2D::Raycast(origin, side, 1e6f, layerMask.value, self);
    if (hit && hit.gameObject()->CompareTag(PlayerTag)) {
      AImoveTime = 0;
      IsStand = true;
    }
  }
  RaycastHit2D ahead = Physics2D::Raycast(origin, right, 1e6f, layerMask.value, self);
  const bool enemy = ahead && ahead.gameObject()->CompareTag(PlayerTag);
  AheadAction act = AheadDecision(bool(ahead), enemy, ahead.distance, IsStand);
  if (act == AheadAction::Fire) {
    Press(Random::Range(0.2f, 1.5f));
    IsStand = false;
    return;
  }
  if (Steer(ahead)) return;
  if (act == AheadAction::Stop) {
    AImoveTime = 0;
  } else if (act == AheadAction::Advance) {
    // While the way ahead stays open this repeats each step: the drive goes on with a fresh time.
    Press(Random::Range(0.5f, 2.0f));
  }
}

void TankAI::Rethink() {
  moodTimer_ -= kThink;
  if (moodTimer_ <= 0) {
    // Spells of hunting and of roaming; a long match turns every bot into a hunter, so bots alone
    // always find each other.
    hunting_ = releasedFor_ > kAllOut || Random::Value() < Aggression;
    moodTimer_ = hunting_ ? Random::Range(5.0f, 10.0f) : Random::Range(2.0f, 5.0f);
  }
  // Guards alone never end a flag match: a long one sends every bot after the flag.
  if (IsCaptureFlag && releasedFor_ > kAllOut) attacker_ = true;
  TankPlan plan;
  plan.hunt = hunting_;
  plan.attack = attacker_;
  plan.boxRadius = checkRadius;
  plan.aimRange = IsGetFlag ? 4.0f : (hunting_ || IsCaptureFlag) ? 9.0f : 5.0f;
  bool sawEnemy = bool(sight_.aim);
  sight_ = LookAround(*this, PlayerTag, plan);
  // A new enemy in the line of fire takes a moment to react to.
  if (sight_.aim && !sawEnemy) reaction_ = Random::Range(0.35f, 0.9f);
  if (!sight_.aim) aimFor_ = 0;
}

bool TankAI::Steer(const RaycastHit2D& ahead) {
  thinkTimer_ -= Time::deltaTime;
  if (thinkTimer_ <= 0) {
    Rethink();
    thinkTimer_ = kThink;
  }
  if (IsStand) return false;  // standing mode has the wheel
  const Vec2 me = transform().position().xy();
  if (sight_.aim) aimFor_ += Time::deltaTime;
  if (sight_.aim && aimFor_ >= reaction_) {
    float e = AngleDelta(0, HeadingError(*this, *sight_.aim) + aimOffset_);
    if (IsRotation) {
      WaitTime = std::max(WaitTime, 0.3f);
      // Press only with the gun ready, or the shot would leave later, pointing anywhere.
      if (std::fabs(e) < 3 && MoveTimer >= 0.5f && !IsShoot) {
        Press(Random::Range(0.15f, 0.5f));
        aimOffset_ = Random::Range(-AimError, AimError);
      } else if (TurnAhead(*this, *sight_.aim) > 210 && tapCooldown_ <= 0) {
        Press(0.02f);  // a tap turns the other way round
        tapCooldown_ = 0.7f;
      }
    } else if (std::fabs(e) > 20) {
      AImoveTime = 0;
    }
    return true;
  }
  if (!sight_.waypoint) return false;
  const Vec2 wp = *sight_.waypoint;
  const float dist = Vec2::Distance(me, wp);
  const float e = HeadingError(*this, wp);
  const bool wallAhead = ahead && !ahead.gameObject()->CompareTag(PlayerTag) && ahead.distance <= 1.1f;
  if (IsRotation) {
    WaitTime = std::max(WaitTime, 0.3f);
    if (std::fabs(e) < 10 && !wallAhead && dist > 0.25f) {
      Press(std::min(dist / Movespeed + 0.1f, 2.0f));
      stuckFrom_ = me;
      stuckTimer_ = 0;
    } else if (TurnAhead(*this, wp) > 210 && tapCooldown_ <= 0) {
      Press(0.02f);
      tapCooldown_ = 0.7f;
    }
    return true;
  }
  if (std::fabs(e) > 30 || dist < 0.25f || wallAhead) {
    AImoveTime = 0;
  } else {
    AImoveTime = std::max(AImoveTime, std::min(dist / Movespeed, 0.5f));
    // Pressed against something it cannot see (a corner, a tank from the side): give up the drive.
    stuckTimer_ += Time::deltaTime;
    if (stuckTimer_ > 0.6f) {
      if (Vec2::Distance(me, stuckFrom_) < 0.15f) {
        AImoveTime = 0;
        thinkTimer_ = 0;
      }
      stuckTimer_ = 0;
      stuckFrom_ = me;
    }
  }
  return true;
}

void TankAI::Register(Module& m) {
  TankBase::Fields(m.Type<TankAI>("TankAI"))
      .Field("IsNiidUI", &TankAI::IsNiidUI)
      .Field("MyTag", &TankAI::MyTag)
      .Field("SensorLenght", &TankAI::SensorLenght)
      .Field("frontSensorPos", &TankAI::frontSensorPos)
      .Field("checkRadius", &TankAI::checkRadius)
      .Field("CheckLayers", &TankAI::CheckLayers)
      .Field("FrontSideSensorPosition", &TankAI::FrontSideSensorPosition)
      .Field("Aggression", &TankAI::Aggression)
      .Field("AimError", &TankAI::AimError)
      .Op("PlayerButton", &TankAI::PlayerButton)
      .Op("ButtonUp", &TankAI::ButtonUp);
}

}  // namespace pg
