/*
 * Runs one ragdoll fighter, steered by a bot or by a person. Awake gathers the bodies and weapons,
 * tags them for the team and takes their gravity away; Update gives it back once the fighter may
 * move, and FixedUpdate then pushes the head alone, by the stick or through BotStep. Hits and the
 * drain only lower Health and redraw the bar; the next Update turns zero health into the explosion
 * and the removal.
 */
#include "NinjaScript.h"

#include "NinjaGameController.h"
#include "WooshScript.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
// Every object below `o`, depth first.
template <class F>
void EachBelow(GameObject& o, const F& f) {
  // The object passed in is not visited itself, so the fighter's root keeps its own tag and layer
  // in Awake.
  for (GameObject* c : o.transform.children()) {
    f(*c);
    EachBelow(*c, f);
  }
}

Vec2 ClampLength(Vec2 v, float most) {
  float l = v.Length();
  // Shorter vectors pass unchanged, so a zero vector is never divided by its length; (3, 4) with a
  // limit of 1 becomes (0.6, 0.8).
  return l > most ? v * (most / l) : v;
}
}  // namespace

void NinjaScript::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
  if (IsAiPlayer) {
    NeedTime = Random::Range(0.5f, 1.5f);
    RandomVector = {Random::Range(min, max), Random::Range(min, max)};
    if (!CheckTarget) CheckTarget = gameObject().GetComponentInChildren<ObjectSens3D>(true);
  }
  // Lists filled in by the scene are kept as they are; the search only runs for an empty one.
  if (rbArray.empty())
    EachBelow(gameObject(), [&](GameObject& o) {
      if (auto* rb = o.GetComponent<Rigidbody2D>()) rbArray.emplace_back(rb);
    });
  if (WeaponObject.empty())
    EachBelow(gameObject(), [&](GameObject& o) {
      if (o.GetComponent<WooshScript>()) WeaponObject.emplace_back(&o);
    });
  // Parts carry the team's tag and weapons its weapon tag; all of them sit on the team's layer,
  // which does not touch itself, so a fighter never tangles in its own limbs.
  int layer = Layers::NameToLayer(MyTag);
  EachBelow(gameObject(), [&](GameObject& o) {
    if (!o.GetComponent<Collider2D>()) return;
    o.tag = MyTag;
    if (layer >= 0) o.layer = layer;
  });
  // Must follow the loop above, which gives weapons with a collider the plain team tag and would
  // overwrite this one.
  for (const Ref<GameObject>& w : WeaponObject)
    if (GameObject* o = w.get()) o->tag = MyTag + "Weapon";
  gravity_.clear();
  for (const Ref<Rigidbody2D>& r : rbArray) {
    Rigidbody2D* rb = r.get();
    // A dead reference still gets an entry, so that Wake can match the two lists by index.
    gravity_.push_back(rb ? rb->gravityScale : 0);
    if (rb) rb->gravityScale = 0;
  }
  // Stays null without a Head or a body on it, and the fighter is then never pushed.
  head_ = Head ? Head->GetComponent<Rigidbody2D>() : nullptr;
}

void NinjaScript::Start() {
  SetHealthBar();
  if (!IsAiPlayer) AutopilotHints::Offer(seat(), this, [this] { return PlayerHint(); });
}

// The offered hint holds a pointer to this fighter, so it has to be withdrawn before the fighter
// is gone.
void NinjaScript::OnDestroy() { AutopilotHints::Clear(seat(), this); }

int NinjaScript::seat() const { return SeatOfName(gameObject().name); }

Vec2 NinjaScript::headPosition() const {
  return Head ? Head->transform.position().xy() : transform().position().xy();
}

Vec2 NinjaScript::Stick() const { return JoystickAxes(HorizontalAxys, VertivcalAxys); }

void NinjaScript::Wake() {
  for (size_t i = 0; i < rbArray.size() && i < gravity_.size(); ++i)
    if (Rigidbody2D* rb = rbArray[i].get()) rb->gravityScale = gravity_[i];
}

void NinjaScript::Update() {
  if (IsAiPlayer) {
    if (IsSMove && !UseGravity) {
      Wake();
      UseGravity = true;
    }
  } else if (IsSMove && !isReady) {
    Vec2 s = Stick();
    // Both axes must be off zero: a stick at (1, 0) leaves the fighter hanging, (0.7, 0.1) wakes
    // it.
    if (s.x != 0 && s.y != 0) {
      Wake();
      isReady = true;
    }
  }
  // The check for a pending removal keeps the explosion and the cup entry from happening twice.
  if (Health <= 0 && !gameObject().destroyRequested()) {
    World& w = *World::Current();
    Transform* torso = TorsoObject ? &TorsoObject->transform : &transform();
    w.Instantiate(ExplosionPrefab, torso->position(), torso->rotation());
    if (PlayerPrefs::GetInt(keys::IsCups) == 1)
      if (auto* m = MatchController::Current()) m->AddName(gameObject().name);
    w.Destroy(&gameObject());
  }
}

void NinjaScript::FixedUpdate() {
  if (!IsAiPlayer) {
    // Once awake a person steers even after the match is decided: only the bots stop.
    if (isReady && head_) head_->AddForce(Stick() * MoveSpeed);
    return;
  }
  if (IsSMove) BotStep();
}

void NinjaScript::BotStep() {
  if (!head_) return;
  Vec2 target;
  if (NearestFoe(target)) {
    // Sway from side to side just above the target: the dangling body and its weapons swing
    // through it on every pass. The push goes along the way to that spot, not to the spot's
    // position from the origin.
    swingTimer_ += Time::deltaTime;
    // The first swing lasts 0.7 seconds; after that each side gets a fresh random time, so the
    // rhythm stays uneven.
    if (swingTimer_ >= swingEvery_) {
      swingTimer_ = 0;
      swingEvery_ = Random::Range(0.45f, 0.95f);
      swingSide_ = -swingSide_;
    }
    // With the default reach and height, a target at (2, 1) gives aims at (3.1, 1.9) and (0.9,
    // 1.9) in turn.
    Vec2 aim = target + Vec2{swingSide_ * SwingReach, SwingHeight};
    // Beyond one unit the push is a full MoveSpeed; closer in it shrinks with the distance.
    head_->AddForce(ClampLength(aim - headPosition(), 1) * MoveSpeed);
    return;
  }
  // With no foe in sight the bot wanders: one random push is held until NeedTime runs out, then
  // another is drawn.
  head_->AddForce(RandomVector * MoveSpeed);
  ChangeDirection += Time::deltaTime;
  if (ChangeDirection >= NeedTime) {
    NeedTime = Random::Range(1.0f, 2.0f);
    RandomVector = {Random::Range(min, max), Random::Range(min, max)};
    ChangeDirection = 0;
  }
}

bool NinjaScript::NearestFoe(Vec2& at) const {
  ObjectSens3D* sense = CheckTarget.get();
  // Puck alone is not enough: the sensor must also hold a collider at this moment. Otherwise `at`
  // is left untouched.
  if (!sense || sense->Colliders.empty() || !sense->Puck) return false;
  at = sense->Puck->transform.position().xy();
  return true;
}

AutopilotHint NinjaScript::PlayerHint() const {
  auto* m = MatchController::Current();
  Vec2 me = headPosition();
  float best = 1e9f;
  // Used when no other fighter is found; with both axes off zero it also wakes a hanging fighter.
  Vec2 aim{0.6f, 0.6f};
  if (m)
    for (const Ref<GameObject>& p : m->Players) {
      const GameObject* o = p.get();
      if (!o || o == &gameObject()) continue;
      auto* n = o->GetComponent<NinjaScript>();
      if (!n) continue;
      // A foe 3 units to the right at the same height gives (3, 0.6), which is clamped to a stick
      // of about (0.98, 0.2).
      Vec2 d = n->headPosition() + Vec2{0, 0.6f} - me;
      if (d.Length() < best) {
        best = d.Length();
        aim = ClampLength(d, 1);
      }
    }
  return {false, aim.x, aim.y};
}

void NinjaScript::AddDamage(float value) {
  // Health may drop below zero here; removal is left to Update, so the rest of the collision
  // handling still has a live fighter.
  Health -= value;
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Punch1 : Punch2);
  SetHealthBar();
}

void NinjaScript::Drain(float value) {
  Health -= value;
  SetHealthBar();
}

void NinjaScript::SetHealthBar() {
  GameObject* bar = HealthBar.get();
  if (!bar) return;
  // 45 health gives a scale of 0.45; the clamp keeps an overshoot such as -5 from mirroring the
  // bar.
  bar->transform.localScale.x = std::clamp(Health / 100, 0.0f, 1.0f);
}

void NinjaScript::Woosh() {
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? WHOOSH1 : WHOOSH2);
}

// Only the scene fields and two operations are listed; running state such as Health and IsSMove is
// not.
void NinjaScript::Register(Module& m) {
  m.Type<NinjaScript>("NinjaScript")
      .Field("IsAiPlayer", &NinjaScript::IsAiPlayer)
      .Field("MoveSpeed", &NinjaScript::MoveSpeed)
      .Field("Head", &NinjaScript::Head)
      .Field("rbArray", &NinjaScript::rbArray)
      .Field("WeaponObject", &NinjaScript::WeaponObject)
      .Field("MyTag", &NinjaScript::MyTag)
      .Field("HealthBar", &NinjaScript::HealthBar)
      .Field("TorsoObject", &NinjaScript::TorsoObject)
      .Field("ExplosionPrefab", &NinjaScript::ExplosionPrefab)
      .Field("HorizontalAxys", &NinjaScript::HorizontalAxys)
      .Field("VertivcalAxys", &NinjaScript::VertivcalAxys)
      .Field("Punch1", &NinjaScript::Punch1)
      .Field("Punch2", &NinjaScript::Punch2)
      .Field("WHOOSH1", &NinjaScript::WHOOSH1)
      .Field("WHOOSH2", &NinjaScript::WHOOSH2)
      .Field("Source", &NinjaScript::Source)
      .Field("min", &NinjaScript::min)
      .Field("max", &NinjaScript::max)
      .Field("SwingReach", &NinjaScript::SwingReach)
      .Field("SwingHeight", &NinjaScript::SwingHeight)
      .Op("SetHealthBar", &NinjaScript::SetHealthBar)
      .Op("Woosh", &NinjaScript::Woosh);
}

}  // namespace pg
