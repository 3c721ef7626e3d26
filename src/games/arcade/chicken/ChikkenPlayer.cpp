#include "ChikkenPlayer.h"

#include "KnockDown.h"
#include "PickupSpawner.h"
#include "StreetRules.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg {
using namespace eng;

namespace {
constexpr const char* kIdleClip = "PlayerStopAnimation";
constexpr const char* kWalkClip = "PlayerMoveChikkenAnimation";
constexpr float kTurnRate = 10;      // a person's walker turns after the stick by this much per second
constexpr float kStepSeconds = 0.25f;
constexpr float kRayTurn = 30 * kDeg2Rad;
constexpr float kEndless = 1e6f;     // the front ray's length
constexpr float kBumpCooldown = 0.3f;  // a car's contacts within this time are one bump

// A bot's walking speed, as factors of MoveSpeed.
struct Pace {
  float lo, hi;
};
constexpr Pace kChickenPace{0.6f, 0.75f};
constexpr Pace kBankFetchPace{0.85f, 1.0f};
constexpr Pace kBankCarryPace{0.85f, 0.95f};
Pace PaceFor(bool bank, bool carrying) { return !bank ? kChickenPace : carrying ? kBankCarryPace : kBankFetchPace; }

// How a casual person looks out for cars: this far around, this much ahead in time (more with a
// load to lose), keeping this far from a car's side.
constexpr float kLookRadius = 5;
constexpr float kLookAhead = 0.35f, kLookAheadCarrying = 0.6f;
constexpr float kWalkerRadius = 0.3f;
constexpr float kLoadReach = 0.5f;  // a load held out in front reaches this far
constexpr float kMargin = 0.15f;

bool IsCar(const GameObject& o) { return o.CompareTag("car"); }
}  // namespace

void ChikkenPlayer::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponent<Animator>();
  look_ = GetComponent<ArtRenderer>();
  if (!Source) Source = GetComponent<AudioSource>();
  if (isBankGame) {
    if (GameObject* h = HitControllerObject.get()) hit_ = h->GetComponent<KnockDown>();
    if (!CheckTarget) CheckTarget = GetComponent<ObjectSens>();
  }
  LastRotation = transform().rotation();
  PlayClip(kIdleClip);
}

void ChikkenPlayer::Start() {
  // Loads on the ground never hide a car from the rays.
  layerMask = LayerMask::AllExcept({"Ignore Raycast", "Pickup"});
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return WalkerHint(); });
}

void ChikkenPlayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void ChikkenPlayer::PlayClip(const char* clip) {
  if (anim_) anim_->Play(clip);
}

Vec2 ChikkenPlayer::Stick() const { return JoystickAxes(HorizontalAxys, VertivcalAxys); }

void ChikkenPlayer::Footsteps(float dt) {
  StepTimer += dt;
  if (StepTimer < kStepSeconds) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Step1 : Step2);
  StepTimer = 0;
}

void ChikkenPlayer::Stand() {
  transform().SetRotation(LastRotation);
  StepTimer = 0;
  PlayClip(kIdleClip);
}

void ChikkenPlayer::FixedUpdate() {
  const float dt = Time::deltaTime;
  if (IsSMove) {
    if (IsAIPlayer) {
      BotStep(dt);
    } else if (Vec2 s = Stick(); (s.x != 0 || s.y != 0) && rb_) {
      rb_->MovePosition(transform().position().xy() + s * (MoveSpeed * dt));
    }
  }
  LastRotation = transform().rotation();
}

void ChikkenPlayer::Update() {
  const float dt = Time::deltaTime;
  sinceBump_ = std::min(sinceBump_ + dt, 1e3f);
  if (!IsAIPlayer) {
    Vec2 s = Stick();
    if ((s.x == 0 && s.y == 0) || !IsSMove) {
      Stand();
    } else {
      Footsteps(dt);
      PlayClip(kWalkClip);
      float to = std::atan2(-s.x, s.y) * kRad2Deg;
      transform().SetRotation(TurnTowards(transform().rotation(), to, kTurnRate * dt));
    }
  } else if (!IsSMove) {
    PlayClip(kIdleClip);
  }
  ShowLook();
}

void ChikkenPlayer::ShowLook() {
  if (!look_) return;
  look_->variant = (isBankGame ? 2 : 0) + (IsHaveChikken ? 1 : 0);
  look_->value = sinceBump_;
}

bool ChikkenPlayer::RaySeesCar(Vec2 origin, Vec2 dir, float length) const {
  RaycastHit2D hit = Physics2D::Raycast(origin, dir, length, layerMask.value, &gameObject());
  return hit && IsCar(*hit.gameObject());
}

void ChikkenPlayer::WalkTowards(Vec2 target, float lo, float hi, float dt) {
  float a = Random::Range(lo, hi), b = Random::Range(lo, hi);
  float speed = Random::Range(MoveSpeed * std::min(a, b), MoveSpeed * std::max(a, b));
  Vec2 at = transform().position().xy();
  Vec2 d = target - at;
  float dist = d.Length();
  if (dist < 1e-5f) return;
  transform().SetRotation(Quat::AboutZ(street::FacingDegrees(d)));
  Vec2 to = at + d * (std::min(dist, speed * dt) / dist);
  if (rb_)
    rb_->MovePosition(to);
  else
    transform().SetPosition({to, transform().position().z});
  IsRotation = false;
}

void ChikkenPlayer::BotStep(float dt) {
  // The rays start ahead of the walker; a car on any of them holds the walker where it is.
  CanMove = false;
  const Vec2 at = transform().position().xy();
  const Vec2 ahead = transform().up().xy(), left = -transform().right().xy();
  const Vec2 front = at + ahead * frontSensorPos.x + left * frontSensorPos.y;
  // A bot that weighs the traffic looks out first: a short side ray with no car near it is not cast.
  Vec2 judgedGoal;
  const bool lookFirst = Caution > 0 && (IsHaveChikken || isBankGame) && Goal(judgedGoal);
  const Lookout look = lookFirst ? LookOut() : Lookout{};
  auto side = [&](Vec2 origin, Vec2 dir) {
    return (!lookFirst || CarNear(origin, origin + dir * SensorLenght)) && RaySeesCar(origin, dir, SensorLenght);
  };
  const bool seen = RaySeesCar(front, ahead, kEndless) |
                    side(front + left * FrontSideSensorPosition, ahead.Rotated(kRayTurn)) |
                    side(front - left * FrontSideSensorPosition, ahead.Rotated(-kRayTurn));
  Move move = lookFirst ? Judge(seen, judgedGoal, look) : seen ? Move::Wait : Move::Walk;
  if (move == Move::Wait) {
    CanMove = true;
    Stand();
    if (rb_) rb_->SetVelocity({0, 0});
    // Out for a chicken, a bot walks on whatever its rays saw.
    if (!IsHaveChikken && !isBankGame) move = Move::Walk;
  }
  Vec2 goal;
  if (!Goal(goal)) {
    if (!IsHaveChikken) Stand();
    return;
  }
  if (move == Move::Wait) return;
  const Pace pace = PaceFor(isBankGame, IsHaveChikken);
  // Backing off: away from the goal, off the road's edge and out of the passing car's way.
  WalkTowards(move == Move::Back ? at * 2.0f - goal : goal, pace.lo, pace.hi, dt);
  Footsteps(dt);
  PlayClip(kWalkClip);
  if (move == Move::Back) CanMove = true;
}

bool ChikkenPlayer::Goal(Vec2& at) const {
  GameObject* goal = IsHaveChikken ? HomeTransform.get() : CheckTarget ? CheckTarget->Puck.get() : nullptr;
  if (!goal || goal->destroyRequested()) return false;
  at = goal->transform.position().xy();
  return true;
}

ChikkenPlayer::Move ChikkenPlayer::Judge(bool raysSeeCar, Vec2 goal, const Lookout& look) const {
  const Pace pace = PaceFor(isBankGame, IsHaveChikken);
  const Vec2 walk = (goal - transform().position().xy()).Normalized() * (MoveSpeed * (pace.lo + pace.hi) * 0.5f);
  const Move first = raysSeeCar ? Move::Wait : Move::Walk;
  const Move second = raysSeeCar ? Move::Walk : Move::Wait;
  auto meets = [&](Move m) {
    return TrafficMeets(look, m == Move::Walk ? walk : m == Move::Back ? walk * -1.0f : Vec2{0, 0}, Caution);
  };
  // What the rays ask for, unless a car meets the bot there; then the other, or back off the road.
  if (!meets(first)) return first;
  if (!meets(second)) return second;
  if (!meets(Move::Back)) return Move::Back;
  return Move::Walk;
}

void ChikkenPlayer::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  if (other->CompareTag("Player")) {
    if (rb_ && !c.contacts.empty()) {
      Vec2 away = (transform().position().xy() - c.contacts.front().point).Normalized();
      rb_->AddForce(away * force);
    }
  } else if (IsCar(*other)) {
    CarHit(*other);
  } else if (other->CompareTag("Chikken")) {
    TakeLoad(*other);
  }
}

void ChikkenPlayer::OnTriggerEnter2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  if (o.CompareTag("Chikken"))
    TakeLoad(o);
  else if (IsCar(o))
    CarHit(o);
}

void ChikkenPlayer::TakeLoad(GameObject& load) {
  // Two walkers touching the same chicken in one step: the first one has it.
  if (IsHaveChikken || !IsSMove || load.destroyRequested()) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(ChickenSound);
  IsHaveChikken = true;
  World& w = *World::Current();
  GameObject* carry = ChikkenTransform ? ChikkenTransform.get() : &gameObject();
  const Vec3 at = carry->transform.position();
  const Quat turn = carry->transform.rotation();
  w.Instantiate(Hit, at, turn);
  Prefab = w.Instantiate(ChikkenObject, at, turn, carry);
  if (isBankGame) {
    if (auto* spawner = w.FindObjectOfType<PickupSpawner>()) spawner->BagTaken(load.name);
    w.Instantiate(SparkPrefab, load.transform.position(), load.transform.rotation());
  }
  w.Destroy(&load);
}

void ChikkenPlayer::CarHit(GameObject& car) {
  if (IsHaveChikken) {
    HitMoney();
  } else if (isBankGame) {
    if (hit_) hit_->StickmanHit();
  }
  if (isBankGame || sinceBump_ < kBumpCooldown) return;
  // The chicken game has no knock-down: the car throws the walker aside, out of its lane.
  sinceBump_ = 0;
  if (AudioSource* s = Source.get()) s->PlayOneShot(BumpSound);
  if (rb_ && CarKnock > 0) {
    Vec2 side = car.transform.right().xy(), along = car.transform.up().xy();
    float which = Vec2::Dot(transform().position().xy() - car.transform.position().xy(), side) < 0 ? -1.0f : 1.0f;
    rb_->AddForce((side * which + along * 0.35f) * CarKnock, ForceMode2D::Impulse);
  }
}

void ChikkenPlayer::HitMoney() {
  if (!IsHaveChikken) return;
  IsHaveChikken = false;
  ++LoadsLost;
  if (GameObject* load = Prefab.get()) World::Current()->Destroy(load);
  Prefab = {};
  GameObject* carry = ChikkenTransform ? ChikkenTransform.get() : &gameObject();
  World::Current()->Instantiate(Hit, carry->transform.position(), carry->transform.rotation());
  if (isBankGame && hit_) hit_->StickmanHitMoney();
}

AutopilotHint ChikkenPlayer::WalkerHint() const {
  if (!IsSMove || !gameObject().activeInHierarchy()) return {};
  const Vec2 at = transform().position().xy();
  Vec2 goal = at;
  if (IsHaveChikken) {
    if (GameObject* home = HomeTransform.get()) goal = home->transform.position().xy();
  } else {
    float best = 1e9f;
    for (Collider2D* c : Physics2D::OverlapCircleAll(at, 40, Layers::GetMask({"Pickup"}))) {
      GameObject& o = c->gameObject();
      if (!o.CompareTag("Chikken") || o.destroyRequested()) continue;
      float d = Vec2::Distance(at, o.transform.position().xy());
      if (d < best) {
        best = d;
        goal = o.transform.position().xy();
      }
    }
  }
  Vec2 way = (goal - at).Normalized();
  if (way.x == 0 && way.y == 0) return {};

  // Watch the traffic: walk on, wait, or step back, whichever keeps clear of the cars.
  const Vec2 walk = way * MoveSpeed;
  const float ahead = IsHaveChikken || isBankGame ? kLookAheadCarrying : kLookAhead;
  const Lookout look = LookOut();
  if (!TrafficMeets(look, walk, ahead)) return {false, way.x, way.y};
  if (!TrafficMeets(look, {0, 0}, ahead)) return {};
  if (!TrafficMeets(look, walk * -1.0f, ahead)) return {false, -way.x, -way.y};
  return {false, way.x, way.y};
}

ChikkenPlayer::Lookout ChikkenPlayer::LookOut() const {
  const Vec2 at = transform().position().xy();
  const float me = IsHaveChikken ? kLoadReach : kWalkerRadius;
  float clearance = me + kMargin;
  cars_.clear();
  carBoxes_.clear();
  Physics2D::OverlapCircleAll(at, kLookRadius, layerMask.value, found_);
  for (Collider2D* c : found_) {
    GameObject& o = c->gameObject();
    if (!IsCar(o)) continue;
    Vec2 lo, hi;
    c->Bounds(lo, hi);
    carBoxes_.push_back({lo, hi});
    if (c->isTrigger) continue;
    Vec2 ext = hi - lo;
    street::Traffic t;
    t.position = (lo + hi) * 0.5f;
    t.axis = o.transform.up().xy();
    t.halfLength = std::fabs(ext.x - ext.y) * 0.5f;
    if (Rigidbody2D* body = c->attachedRigidbody()) t.velocity = body->velocity();
    cars_.push_back(t);
    clearance = std::max(clearance, std::min(ext.x, ext.y) * 0.5f + me + kMargin);
  }
  return {at, clearance};
}

bool ChikkenPlayer::CarNear(Vec2 from, Vec2 to) const {
  // Whatever a ray from `from` to `to` hits lies within a unit or so of the walker, well inside the
  // look-out circle, so a car it could hit is among carBoxes_ (boxes holding the shapes, skin and all).
  constexpr float kPad = 0.05f;
  const Vec2 lo{std::min(from.x, to.x) - kPad, std::min(from.y, to.y) - kPad};
  const Vec2 hi{std::max(from.x, to.x) + kPad, std::max(from.y, to.y) + kPad};
  for (const auto& [blo, bhi] : carBoxes_)
    if (blo.x <= hi.x && lo.x <= bhi.x && blo.y <= hi.y && lo.y <= bhi.y) return true;
  return false;
}

bool ChikkenPlayer::TrafficMeets(const Lookout& look, Vec2 velocity, float seconds) const {
  return street::WayBlocked(look.at, velocity, cars_, look.clearance, seconds);
}

void ChikkenPlayer::Register(Module& m) {
  m.Type<ChikkenPlayer>("ChikkenPlayer")
      .Field("IsAIPlayer", &ChikkenPlayer::IsAIPlayer)
      .Field("isBankGame", &ChikkenPlayer::isBankGame)
      .Field("MoveSpeed", &ChikkenPlayer::MoveSpeed)
      .Field("force", &ChikkenPlayer::force)
      .Field("HorizontalAxys", &ChikkenPlayer::HorizontalAxys)
      .Field("VertivcalAxys", &ChikkenPlayer::VertivcalAxys)
      .Field("ChikkenTransform", &ChikkenPlayer::ChikkenTransform)
      .Field("ChikkenObject", &ChikkenPlayer::ChikkenObject)
      .Field("Hit", &ChikkenPlayer::Hit)
      .Field("HomeTransform", &ChikkenPlayer::HomeTransform)
      .Field("CheckTarget", &ChikkenPlayer::CheckTarget)
      .Field("HitControllerObject", &ChikkenPlayer::HitControllerObject)
      .Field("SparkPrefab", &ChikkenPlayer::SparkPrefab)
      .Field("CountTextPrefab", &ChikkenPlayer::CountTextPrefab)
      .Field("Source", &ChikkenPlayer::Source)
      .Field("Step1", &ChikkenPlayer::Step1)
      .Field("Step2", &ChikkenPlayer::Step2)
      .Field("ChickenSound", &ChikkenPlayer::ChickenSound)
      .Field("GetColor", &ChikkenPlayer::GetColor)
      .Field("SensorLenght", &ChikkenPlayer::SensorLenght)
      .Field("frontSensorPos", &ChikkenPlayer::frontSensorPos)
      .Field("FrontSideSensorPosition", &ChikkenPlayer::FrontSideSensorPosition)
      .Field("Caution", &ChikkenPlayer::Caution)
      .Field("CarKnock", &ChikkenPlayer::CarKnock)
      .Field("BumpSound", &ChikkenPlayer::BumpSound)
      .Op("HitMoney", &ChikkenPlayer::HitMoney)
      .Op("OnRotation", &ChikkenPlayer::OnRotation)
      .Op("OffRotation", &ChikkenPlayer::OffRotation);
}

}  // namespace pg
