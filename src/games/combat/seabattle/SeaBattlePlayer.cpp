/*
 * Runs one slingshot cannon through a cycle of draw, release and reload, aimed by a stick or by a
 * bot. IsReady, isFire and isShoot carry the cycle: Draw sets isFire and clears isShoot, Fire sets
 * isShoot and clears IsReady, and Reload sets IsReady and clears isFire. A person's cannon is
 * steered from Update and a bot's from FixedUpdate, but both go through the same Draw, Fire and
 * Reload. BestShot picks the target for the bot and for the hint offered to the autopilot.
 */
#include "SeaBattlePlayer.h"

#include "SeaAim.h"

#include "framework/framework.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kReloadSeconds = 2;
constexpr float kPersonTurnRate = 10;  // share of the way per second
constexpr float kDrawSpeed = 5;        // rope lengths per second while drawing
constexpr float kSnapSpeed = 14;       // ... and springing back
constexpr float kSettled = 4;          // degrees: a bot lets go within this of its aim ...
constexpr float kImpatience = 2.5f;    // ... or after this many holds, wherever it points
constexpr float kMissRoom = 0.9f;      // a ball passing this close to a ship hits it
constexpr float kPersonHold = 1.0f;    // seconds a casual person holds the ropes before letting go
constexpr float kFlightLimit = 3.2f;   // a target further than this in flight time is too far
}  // namespace

void SeaBattlePlayer::Awake() {
  anim_ = GetComponent<Animator>();
  source_ = GetComponent<AudioSource>();
  if (GameObject* p = Pouch.get()) pouchRest_ = p->transform.localPosition;
  LastRotation = transform().rotation();
}

void SeaBattlePlayer::Start() {
  for (LineRenderer* l : {LeftLine.get(), RightLine.get()})
    if (l) {
      l->sortingOrder = 15;
      l->SetPositionCount(2);
    }
  if (GameObject* b = FakeBall.get()) b->SetActive(true);
  // isShoot starts true so that Reload can run. A bot begins unready and waits out one reload
  // before its first draw; a person can draw at once.
  isShoot = true;
  isFire = false;
  IsReady = !IsAIPlayer;
  LastRotation = transform().rotation();
  PlaceRopes();
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return CannonHint(); });
}

// The hint's lambda holds this object, so it has to be withdrawn before the cannon goes.
void SeaBattlePlayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void SeaBattlePlayer::SetAIPlayer(bool bot) {
  IsAIPlayer = bot;
  IsReady = !bot;
}

Vec2 SeaBattlePlayer::Stick() const { return JoystickAxes(HorizontalAxys, VertivcalAxys); }

Vec2 SeaBattlePlayer::MuzzlePoint() const {
  GameObject* m = Balltransform.get();
  return m ? m->transform.position().xy() : transform().position().xy();
}

float SeaBattlePlayer::MuzzleAngle() const {
  GameObject* m = Balltransform.get();
  return m ? m->transform.angleZ() : transform().angleZ();
}

// The muzzle may sit at a fixed angle to the body, which is taken off here. With the body at 0 and
// the muzzle at 90, a shot at 60 needs the body at -30.
float SeaBattlePlayer::TurnFor(float angle) const { return angle - (MuzzleAngle() - transform().angleZ()); }

void SeaBattlePlayer::PlayClip(const char* clip) {
  if (anim_) anim_->Restart(clip);
}

void SeaBattlePlayer::PlaceRopes() {
  auto at = [&](int i) {
    GameObject* o = LineTransforms[size_t(i)].get();
    return o ? o->transform.position().xy() : transform().position().xy();
  };
  if (LineRenderer* l = LeftLine.get()) {
    l->SetPositionCount(2);
    l->SetPosition(0, at(0));
    l->SetPosition(1, at(2));
  }
  if (LineRenderer* r = RightLine.get()) {
    r->SetPositionCount(2);
    r->SetPosition(0, at(1));
    r->SetPosition(1, at(3));
  }
}

void SeaBattlePlayer::FixedUpdate() {
  // Update puts this rotation back when the stick is let go, so the cannon holds its aim instead
  // of swinging home.
  LastRotation = transform().rotation();
  PlaceRopes();
  if (IsAIPlayer && IsSMove) BotAim();
}

void SeaBattlePlayer::Reload() {
  // Counts only after a ball has left; while the ropes are drawn the timer stands still.
  if (!isShoot || IsReady) return;
  ReloadTimer += Time::deltaTime;
  if (ReloadTimer < kReloadSeconds) return;
  ReloadTimer = 0;
  if (GameObject* b = FakeBall.get()) b->SetActive(true);
  if (source_) source_->PlayOneShot(ReloadSound);
  IsReady = true;
  // Draw waits for this flag to clear, which allows one draw per reload.
  isFire = false;
}

void SeaBattlePlayer::Draw(const char* clip) {
  isShoot = false;
  isFire = true;
  drawnFor_ = 0;
  if (source_) source_->PlayOneShot(RopeSound);
  PlayClip(clip);
}

void SeaBattlePlayer::Fire() {
  IsReady = false;
  isShoot = true;
  if (source_) source_->PlayOneShot(Random::Range(1, 3) == 1 ? ShootSound1 : ShootSound2);
  if (GameObject* b = FakeBall.get()) b->SetActive(false);
  GameObject* muzzle = Balltransform.get();
  // The ball takes the muzzle's place and angle at this moment, so the turn must be set before
  // Fire is called.
  Transform& from = muzzle ? muzzle->transform : transform();
  if (GameObject* ball = World::Current()->Instantiate(CannonBall, from.position(), from.rotation()))
    ball->name = BolletName;
  ++Shots;
}

void SeaBattlePlayer::Update() {
  Reload();
  if (!IsAIPlayer) {
    Vec2 stick = Stick();
    // Losing IsSMove counts as letting go too: a cannon drawn at that moment fires.
    if ((stick.x == 0 && stick.y == 0) || !IsSMove) {
      transform().SetRotation(LastRotation);
      if (!isShoot && IsReady) {
        Fire();
        PlayClip("SeaBattlePlayerShootAnim");
      }
    } else {
      // The stick pulls back against the shot, as on a slingshot. Straight down (0, -1) gives 0
      // degrees and right (1, 0) gives 90.
      RotationAngle = std::atan2(stick.x, -stick.y) * kRad2Deg;
      transform().SetRotation(TurnTowards(transform().rotation(), RotationAngle, Time::deltaTime * kPersonTurnRate));
      if (IsReady && !isFire) Draw("SeaBattlePlayerAnimation");
    }
  }
  const bool drawn = isFire && !isShoot;
  // BotAim counts a bot's hold in its own fixed steps, so nothing is added here for bots.
  if (drawn) drawnFor_ += IsAIPlayer ? 0 : Time::deltaTime;
  float want = 0;
  // A light touch still shows a pull: a stick length of 0.2 is raised to 0.35. Fire does not read
  // Pull, which here just moves the pouch.
  if (drawn) want = IsAIPlayer ? 1.0f : std::clamp(Stick().Length(), 0.35f, 1.0f);
  float rate = want > Pull ? kDrawSpeed : kSnapSpeed;
  // The step is capped, so the pouch glides and stops on the wanted pull without overshoot. With a
  // frame of 0.02 s it draws by at most 0.1 and springs back by at most 0.28.
  Pull += std::clamp(want - Pull, -rate * Time::deltaTime, rate * Time::deltaTime);
  if (GameObject* p = Pouch.get()) p->transform.localPosition = pouchRest_ + Vec3(0, -Pull * PullLength, 0);
}

// Update has turned the cannon and moved the pouch since the last fixed step, so the ropes are
// laid again.
void SeaBattlePlayer::LateUpdate() { PlaceRopes(); }

bool SeaBattlePlayer::InOwnWater(float x) const {
  // Each cannon keeps to the water on its own side of the harbour, so that the two cannons of a
  // side, standing mirrored about the middle of that water, see the same sea.
  const bool left = transform().position().x < 0;
  return (x < 0) == left && std::fabs(x) >= TargetMinX && std::fabs(x) <= TargetMaxX;
}

// Returns the first ship in the sensor's order that can be hit, not the nearest or quickest. On
// failure the target is left null. The lead scales the ship's velocity: 1 aims at its true course,
// 0 treats it as standing still.
std::optional<Shot> SeaBattlePlayer::BestShot(GameObject** target, float lead) const {
  if (target) *target = nullptr;
  ObjectSens* sens = CheckTarget.get();
  if (!sens) return std::nullopt;
  const Vec2 pivot = transform().position().xy();
  const float reach = (MuzzlePoint() - pivot).Length();
  for (const Ref<Collider2D>& ref : sens->Colliders) {
    Collider2D* c = ref.get();
    if (!c) continue;
    GameObject& ship = c->gameObject();
    if (ship.destroyRequested() || ship.name == BolletName) continue;
    Vec2 at = ship.transform.position().xy();
    if (!InOwnWater(at.x)) continue;
    Rigidbody2D* rb = c->attachedRigidbody();
    Vec2 v = rb ? rb->velocity() * lead : Vec2{};
    // The ball leaves the muzzle, which swings round the pivot with the aim.
    std::optional<Shot> shot = LeadShot(pivot, at, v, ShotSpeed, ShotGravity);
    // The first solution, from the pivot, gives a rough angle; the second starts where the muzzle
    // would be at that angle. With a reach of 1 and an angle of 90, it starts one unit above the
    // pivot.
    if (shot) {
      Vec2 dir{std::cos(shot->angle * kDeg2Rad), std::sin(shot->angle * kDeg2Rad)};
      shot = LeadShot(pivot + dir * reach, at, v, ShotSpeed, ShotGravity);
    }
    if (!shot || shot->time > kFlightLimit) continue;
    if (!InOwnWater(at.x + v.x * shot->time)) continue;  // behind the shore or the harbour by then
    if (target) *target = &ship;
    return shot;
  }
  return std::nullopt;
}

void SeaBattlePlayer::BotAim() {
  GameObject* target = nullptr;
  std::optional<Shot> shot = BestShot(&target, leadScale_);
  Puck = Ref<GameObject>(target);
  // With no target the cannon keeps its pose, and a drawn shot waits without its hold advancing.
  if (!shot) return;
  const float dt = Time::deltaTime;
  const float want = TurnFor(shot->angle + aimOffset_);
  transform().SetRotation(TurnTowards(transform().rotation(), want, dt * BotTurnRate));
  if (IsReady && !isFire) {
    Draw("SeaBattleAiPlayerAnimation");
    // The errors are rolled once per draw and kept through the hold. Rolling them on each step
    // would make the aim shake and rarely settle.
    aimOffset_ = Random::Range(-AimError, AimError);
    leadScale_ = 1 + Random::Range(-LeadError, LeadError);
    return;
  }
  if (!isFire || isShoot || !IsReady) return;
  drawnFor_ += dt;
  if (drawnFor_ < DrawHold) return;
  // The remainder takes the short way round: a wanted 179 against an actual -179 is 2 degrees off,
  // not 358. With a DrawHold of 1, the bot stops waiting to settle after 2.5 seconds.
  if (drawnFor_ < DrawHold * kImpatience && std::fabs(std::remainder(want - transform().angleZ(), 360.0f)) > kSettled)
    return;
  // Never into a ship of its own colour on the way.
  if (ObjectSens* sens = CheckTarget.get()) {
    const Vec2 from = MuzzlePoint();
    // Tests the angle the muzzle has now, since the ball leaves there even if the turn is
    // unfinished.
    const float angle = MuzzleAngle();
    for (const Ref<Collider2D>& ref : sens->Colliders) {
      Collider2D* c = ref.get();
      if (!c || c->gameObject().name != BolletName || c->gameObject().destroyRequested()) continue;
      Rigidbody2D* rb = c->attachedRigidbody();
      Vec2 v = rb ? rb->velocity() : Vec2{};
      Vec2 at = c->gameObject().transform.position().xy();
      // Ball and ship are compared at steps of 0.1 s, to about 0.3 s past the expected hit. A near
      // pass returns with the ropes still drawn, so the test runs again next step; impatience does
      // not override it.
      for (float t = 0.1f; t <= shot->time + 0.3f; t += 0.1f)
        if ((BallAt(from, angle, ShotSpeed, ShotGravity, t) - (at + v * t)).Length() < kMissRoom) return;
    }
  }
  Fire();
  PlayClip("SeaBattleAiPlayerShootAnim");
}

AutopilotHint SeaBattlePlayer::CannonHint() const {
  if (!IsSMove) return {};
  std::optional<Shot> shot = BestShot();
  if (!shot) return {};
  // Once the ropes have been held for a second the hint goes empty, and a stick at rest is what
  // makes Update fire.
  if (isFire && !isShoot && IsReady && drawnFor_ >= kPersonHold) return {};  // let go
  Vec2 fire{std::cos(shot->angle * kDeg2Rad), std::sin(shot->angle * kDeg2Rad)};
  // The stick points opposite to the shot, matching Update: a shot at 90 degrees asks for (0, -1),
  // which Update turns into rotation 0.
  return {false, -fire.x, -fire.y};
}

void SeaBattlePlayer::Register(Module& m) {
  m.Type<SeaBattlePlayer>("SeaBattlePlayer")
      .Field("IsAIPlayer", &SeaBattlePlayer::IsAIPlayer)
      .Field("CannonBall", &SeaBattlePlayer::CannonBall)
      .Field("Balltransform", &SeaBattlePlayer::Balltransform)
      .Field("BolletName", &SeaBattlePlayer::BolletName)
      .Field("FakeBall", &SeaBattlePlayer::FakeBall)
      .Field("Pouch", &SeaBattlePlayer::Pouch)
      .Field("LeftLine", &SeaBattlePlayer::LeftLine)
      .Field("RightLine", &SeaBattlePlayer::RightLine)
      .Field("LineTransforms", &SeaBattlePlayer::LineTransforms)
      .Field("HorizontalAxys", &SeaBattlePlayer::HorizontalAxys)
      .Field("VertivcalAxys", &SeaBattlePlayer::VertivcalAxys)
      .Field("RopeSound", &SeaBattlePlayer::RopeSound)
      .Field("ShootSound1", &SeaBattlePlayer::ShootSound1)
      .Field("ShootSound2", &SeaBattlePlayer::ShootSound2)
      .Field("ReloadSound", &SeaBattlePlayer::ReloadSound)
      .Field("CheckTarget", &SeaBattlePlayer::CheckTarget)
      .Field("SensorLenght", &SeaBattlePlayer::SensorLenght)
      .Field("ShotSpeed", &SeaBattlePlayer::ShotSpeed)
      .Field("ShotGravity", &SeaBattlePlayer::ShotGravity)
      .Field("PullLength", &SeaBattlePlayer::PullLength)
      .Field("TargetMaxX", &SeaBattlePlayer::TargetMaxX)
      .Field("TargetMinX", &SeaBattlePlayer::TargetMinX)
      .Field("AimError", &SeaBattlePlayer::AimError)
      .Field("LeadError", &SeaBattlePlayer::LeadError)
      .Field("DrawHold", &SeaBattlePlayer::DrawHold)
      .Field("BotTurnRate", &SeaBattlePlayer::BotTurnRate);
}

}  // namespace pg
