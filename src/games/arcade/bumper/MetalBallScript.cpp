#include "MetalBallScript.h"

#include "BumperCarGameController.h"
#include "BumperRules.h"

namespace pg {
using namespace eng;

namespace {
constexpr float kLayerAfter = 1.5f;   // seconds in the spawn layer
constexpr float kRemoveAfter = 3.0f;  // seconds from a goal to the ball's removal
constexpr float kSinkDrag = 7;        // how fast a ball in a goal's pit comes to rest
constexpr float kSinkTime = 0.6f;     // seconds the look takes to sink out of sight
constexpr float kKinkMin = 15, kKinkMax = 35;  // degrees a restless ball turns off its mirrored way
}  // namespace

void MetalBallScript::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  source_ = GetComponent<AudioSource>();
  look_ = GetComponent<ArtRenderer>();
}

void MetalBallScript::Start() {
  controller_ = MatchController::Current<BumperCarGameController>();
  if (rb_) rb_->SetVelocity(transform().up().xy() * Speed);
  Invoke("ChangeLayer", kLayerAfter);
  if (source_) source_->PlayOneShot(SpawnSound);
}

void MetalBallScript::ChangeLayer() {
  // A ball that went in before it settled stays out of play.
  if (scored_) return;
  gameObject().layer = 0;
  if (GameObject* s = Shell.get()) s->layer = 0;
}

void MetalBallScript::DestroyObject() { World::Current()->Destroy(&gameObject()); }

void MetalBallScript::FixedUpdate() {
  if (!rb_) return;
  sinceCar_ += Time::deltaTime;
  oldVel = rb_->velocity();
  mySpeed = oldVel.Length();
}

void MetalBallScript::Update() {
  if (!scored_ || !look_) return;
  sinking_ += Time::deltaTime;
  look_->value = std::min(1.0f, sinking_ / kSinkTime);
}

void MetalBallScript::OnCollisionEnter2D(const Collision2D& c) {
  if (!rb_ || c.contacts.empty() || !c.gameObject) return;
  bool car = c.gameObject->CompareTag("Player");
  Vec2 v = bumper::Rebound(oldVel, c.contacts.front().normal, car, SlowSpeed);
  if (car) {
    sinceCar_ = 0;
  } else if (RestlessAfter > 0 && sinceCar_ >= RestlessAfter) {
    float turn = Random::Range(kKinkMin, kKinkMax) * (Random::Chance() ? 1.0f : -1.0f);
    v = Quat::AboutZ(turn).Rotate({v.x, v.y, 0}).xy();
    sinceCar_ = 0;
  }
  rb_->SetVelocity(v);
  if (!source_) return;
  if (car)
    source_->PlayOneShot(HitSound3);
  else
    source_->PlayOneShot(Random::Range(0, 2) == 0 ? HitSound1 : HitSound2);
}

void MetalBallScript::OnTriggerEnter2D(Collider2D& other) {
  // One goal per ball, whatever it touches while it sinks.
  if (scored_) return;
  GameObject& goal = other.gameObject();
  void (BumperCarGameController::*seatOp)() = nullptr;
  if (goal.CompareTag("RedTeam"))
    seatOp = &BumperCarGameController::RedTeam;
  else if (goal.CompareTag("BlueTeam"))
    seatOp = &BumperCarGameController::BlueTeam;
  else if (goal.CompareTag("GreenTeam"))
    seatOp = &BumperCarGameController::GreenTeam;
  else if (goal.CompareTag("YellowTeam"))
    seatOp = &BumperCarGameController::YellowTeam;
  if (!seatOp) return;
  scored_ = true;
  if (BumperCarGameController* c = controller_ ? controller_ : MatchController::Current<BumperCarGameController>())
    (c->*seatOp)();
  Invoke("DestroyObject", kRemoveAfter);
  if (source_) source_->PlayOneShot(Random::Range(0, 2) == 0 ? TriggerSound1 : TriggerSound2);
  // It drops into the pit: out of every contact, slowing to rest.
  if (GameObject* s = Shell.get()) s->SetActive(false);
  if (rb_) rb_->drag = kSinkDrag;
}

void MetalBallScript::Register(Module& m) {
  m.Type<MetalBallScript>("MetalBallScript")
      .Field("Speed", &MetalBallScript::Speed)
      .Field("SpawnSound", &MetalBallScript::SpawnSound)
      .Field("TriggerSound1", &MetalBallScript::TriggerSound1)
      .Field("TriggerSound2", &MetalBallScript::TriggerSound2)
      .Field("HitSound1", &MetalBallScript::HitSound1)
      .Field("HitSound2", &MetalBallScript::HitSound2)
      .Field("HitSound3", &MetalBallScript::HitSound3)
      .Field("Shell", &MetalBallScript::Shell)
      .Field("SlowSpeed", &MetalBallScript::SlowSpeed)
      .Field("RestlessAfter", &MetalBallScript::RestlessAfter)
      .Op("ChangeLayer", &MetalBallScript::ChangeLayer)
      .Op("DestroyObject", &MetalBallScript::DestroyObject);
}

}  // namespace pg
