/*
 * Carries a tank through its life: spawning, moving, firing, box bonuses, flag capture and
 * destruction. Motion picks between turning on the spot and driving straight, and leaves the
 * choice in driving_, which FixedUpdate turns into a body velocity. Firing spends BulletCount, and
 * UpdateAmmo earns it back over time. A bonus lives in two fields: RandomBonus says which one,
 * IsBonus whether its time is still running. After that UpdateBonus keeps calling CleanUpBonus
 * until RandomBonus is back to 0.
 */
#include "TankBase.h"

#include "TankRules.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
// Half the distance between the treads, units: how far a tread rolls per radian of turning.
constexpr float kTreadHalfGap = 0.34f;
// Two scales are the same once this close: near enough that nobody sees it, far enough from
// float precision that the blend gets there.
constexpr float kScaleTolerance = 1e-4f;

bool SameScale(Vec3 a, Vec3 b) { return (a - b).Length() < kScaleTolerance; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// An unset reference is skipped, so parts may be left unassigned, and SetActive is called only on
// a real change, which makes this cheap to call every frame.
void Show(const Ref<GameObject>& r, bool on) {
  if (GameObject* o = r.get(); o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

// StartTag is what CleanUpBonus puts back once a shield ends; with IsCaptureFlag set it keeps the
// value it already had.
void TankBase::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
  anim_ = GetComponent<Animator>();
  rb_ = GetComponent<Rigidbody2D>();
  if (!IsCaptureFlag) StartTag = "Player";
  if (GameObject* at = StartPoint.get()) {
    transform().SetPosition(at->transform.position());
    transform().SetRotation(at->transform.rotation());
  }
}

void TankBase::OnEnable() {
  IsGetFlag = false;
  Show(Flag, false);
  // Start sets IsReset as its last step, so the reset below waits until StartScale has been
  // recorded.
  if (!IsReset) return;
  // A tank switched off with its button held never heard the release: it comes back turning.
  IsRotation = true;
  IsShoot = false;
  driving_ = false;
  MoveTimer = 0;
  BulletCount = kShots;
  PlayClip("New Animation");
  if (Deathmatch) {
    // Coming back in a deathmatch counts as picking up bonus 3, so the normal bonus timer also
    // ends this shield and restores the tag.
    RandomBonus = 3;
    transform().localScale = StartScale;
    Show(Shield, true);
    gameObject().tag = "Untagged";
    IsBonus = true;
  }
}

void TankBase::Start() {
  BulletCount = kShots;
  StartScale = transform().localScale;
  if (AudioSource* f = FireSource.get()) {
    f->clip = TankSound;
    f->loop = true;
    f->volume = 0.05f;
    f->Play();
  }
  RandomSpeed = Random::Range(1, 3);
  curSpeed = RandomSpeed == 1 ? Speed : -Speed;
  IsReset = true;
}

void TankBase::Go() { IsSMove = true; }

// RandomSpeed and the sign of curSpeed must change together: 1 goes with Speed, 2 with -Speed.
void TankBase::ReverseTurn() {
  if (RandomSpeed == 2) {
    RandomSpeed = 1;
    curSpeed = Speed;
  } else {
    RandomSpeed = 2;
    curSpeed = -Speed;
  }
}

void TankBase::PlayOneShot(const ClipRef& clip) {
  if (AudioSource* s = Source.get()) s->PlayOneShot(clip);
}

void TankBase::PlayClip(const char* clip) {
  if (anim_) anim_->Restart(clip);
}

void TankBase::SetEngine(float volume, float pitch) {
  AudioSource* f = FireSource.get();
  // Motion calls this on each update, so Refresh is kept for real changes of volume or pitch.
  if (!f || (f->volume == volume && f->pitch == pitch)) return;
  f->volume = volume;
  f->pitch = pitch;
  f->Refresh();
}

// Rounds return one at a time, each after kRefill of accumulated time. The icons are set before
// the count rises, so a regained round shows on the next call.
void TankBase::UpdateAmmo() {
  if (BulletCount < kShots) {
    for (int i = 0; i < kShots; ++i) Show(Bullet[size_t(i)], i < BulletCount);
    BulletTimer += Time::deltaTime;
    if (BulletTimer >= kRefill) {
      ++BulletCount;
      BulletTimer = 0;
    }
  } else {
    BulletCount = kShots;
    BulletTimer = 0;
    for (auto& b : Bullet) Show(b, true);
  }
}

void TankBase::Motion(bool drive) {
  const float dt = Time::deltaTime;
  if (IsRotation) {
    SetEngine(0.05f, 1);
    transform().RotateZ(curSpeed * dt);
    // Arc length is angle in radians times radius: a 90 degree turn rolls each tread 1.571 * 0.34,
    // about 0.53 units, in opposite directions.
    float roll = curSpeed * dt * kDeg2Rad * kTreadHalfGap;
    treadLeft_ += roll;
    treadRight_ -= roll;
  } else if (drive) {
    SetEngine(0.3f, 1.5f);
    treadLeft_ += Movespeed * dt;
    treadRight_ += Movespeed * dt;
  } else {
    SetEngine(0.05f, 1);
  }
  driving_ = !IsRotation && drive;
}

void TankBase::FixedUpdate() {
  // The drive goes through the body, so walls and other tanks stop it instead of being sunk into;
  // a tank never keeps a push from the solver: it goes where its treads take it.
  if (Rigidbody2D* rb = rb_) rb->SetVelocity(driving_ ? transform().right().xy() * Movespeed : Vec2{0, 0});
}

void TankBase::Spawn(const Prefab& shot, GameObject* at) {
  if (!shot || !at) return;
  if (GameObject* s = World::Current()->Instantiate(shot, at->transform.position(), at->transform.rotation()))
    s->name = gameObject().name;
}

// IsShoot is a request that one call uses up. Ammunition is not tested here, so whoever sets
// IsShoot decides whether an empty tank may fire; a laser shot costs no round.
void TankBase::Fire(bool recoil) {
  if (!IsShoot) return;
  IsShoot = false;
  const bool laser = LaserOn();
  if (!laser) BulletCount = std::max(0, BulletCount - 1);
  PlayOneShot(laser ? LaserShootSound : ShotFiring);
  // The kick back equals one frame of driving: at Movespeed 3 and a 0.02 s frame, 0.06 units.
  if (recoil && MoveTimer >= 0.15f)
    transform().SetPosition(transform().position() - transform().right() * (Movespeed * Time::deltaTime));
  PlayClip(laser ? "TankShootLaser" : "TankShoot");
  if (laser) {
    for (auto& m : LaserTransform) Spawn(LaserPrefab, m.get());
  } else {
    Spawn(BulletPrefab, BulletTransform.get());
  }
  lastShot_ = Time::time;
}

void TankBase::UpdateBonus() {
  if (IsBonus) {
    BonusTimer += Time::deltaTime;
    // Each call closes a fraction of the remaining gap, 4% for a scalingRate of 1 and a 0.02 s
    // frame, so the steps shrink and SameScale decides when the growth is done.
    if (BonusTimer <= 10 && RandomBonus == 1 && !SameScale(transform().localScale, NewScale))
      transform().localScale = Lerp(transform().localScale, NewScale, scalingRate * Time::deltaTime * 2);
    if (BonusTimer > BonusLimit()) {
      BonusTimer = 0;
      IsBonus = false;
    }
  }
  if (!IsBonus) CleanUpBonus();
}

// Bonuses 2 and 3 are undone in one call, while 1 shrinks over many and clears RandomBonus only at
// StartScale.
void TankBase::CleanUpBonus() {
  switch (RandomBonus) {
    case 1:
      if (!SameScale(transform().localScale, StartScale))
        transform().localScale = Lerp(transform().localScale, StartScale, scalingRate * Time::deltaTime * 2);
      else
        RandomBonus = 0;
      break;
    case 3:
      if (!Deathmatch) PlayOneShot(ShieldOnSound);
      Show(Shield, false);
      gameObject().tag = StartTag;
      RandomBonus = 0;
      break;
    case 2:
      PlayOneShot(LaserBonusSound);
      Show(TankHead[1], false);
      Show(TankHead[0], true);
      RandomBonus = 0;
      break;
    default:
      break;
  }
}

// A box touched during a running bonus is used up without effect.
void TankBase::PickUpBox(GameObject& box) {
  if (!IsBonus) {
    if (StarEffect) World::Current()->Instantiate(StarEffect, transform().position(), transform().rotation());
    RandomBonus = Random::Range(1, 4);
    if (RandomBonus == 2) {
      PlayOneShot(LaserBonusSound);
      // The previous bonus may still be shrinking, and overwriting RandomBonus stops that, so the
      // scale is set back at once.
      transform().localScale = StartScale;
      Show(TankHead[0], false);
      Show(TankHead[1], true);
    } else if (RandomBonus == 1) {
      PlayOneShot(ToySound);
    } else {
      PlayOneShot(ShieldOnSound);
      transform().localScale = StartScale;
      Show(Shield, true);
      gameObject().tag = "Untagged";
    }
    IsBonus = true;
  }
  World::Current()->Destroy(&box);
}

void TankBase::OnTriggerEnter2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  // Another tank may have taken the same box or flag earlier in this step.
  if (!o.activeInHierarchy() || o.destroyRequested()) return;
  if (o.CompareTag("Box")) {
    PickUpBox(o);
    return;
  }
  if (!FlagTag.empty() && o.CompareTag(FlagTag)) {
    PlayOneShot(powerUp);
    if (Log::Enabled("tank"))
      Log::Topic("tank", gameObject().name + " takes " + o.tag + " at " + std::to_string(Time::time) + " s");
    o.SetActive(false);
    IsGetFlag = true;
    Show(Flag, true);
  } else if (!MyBaseTag.empty() && o.CompareTag(MyBaseTag) && IsGetFlag) {
    // Reached only while carrying the flag; the goal is added before the match is ended.
    if (auto* c = MatchController::Current<TeamMatch>()) {
      c->AddGoal(isRed ? Team::Red : Team::Blue);
      c->GameOver();
    }
  }
}

void TankBase::DestroyTank() {
  GameObject& me = gameObject();
  if (me.destroyRequested()) return;  // a second hit in the same frame leaves no second wreck
  if (PlayerPrefs::GetInt(keys::IsCups) == 1)
    if (MatchController* c = MatchController::Current()) c->AddName(me.name);
  // Trails are detached first, or they would be destroyed along with their parent.
  for (auto& t : Trails)
    if (GameObject* o = t.get()) o->transform.SetParent(nullptr);
  World& w = *World::Current();
  // The wreck copies the current scale, so an enlarged tank leaves an equally large wreck.
  if (GameObject* wreck = TankBody ? w.Instantiate(TankBody, transform().position(), transform().rotation()) : nullptr)
    wreck->transform.localScale = transform().localScale;
  if (BigExplosion) w.Instantiate(BigExplosion, transform().position(), transform().rotation());
  w.Destroy(&me);
}

}  // namespace pg
