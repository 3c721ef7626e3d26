#include "HockeyPuck.h"

#include "HockeyGameController.h"
#include "HockeyMallet.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kFlashSeconds = 0.15f;
constexpr float kOffTable = 0.02f;  // its centre past the wall's face: squeezed into the rim
}  // namespace

void HockeyGoal::Register(Module& m) { m.Type<HockeyGoal>("HockeyGoal").Field("Scorer", &HockeyGoal::Scorer); }

void HockeyPuck::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  art_ = gameObject().GetComponentInChildren<ArtRenderer>();
}

Vec2 HockeyPuck::Struck(Vec2 puckAt, Vec2 puckVelocity, Vec2 malletAt, Vec2 malletVelocity, float bounce,
                        float maxSpeed) {
  Vec2 n = puckAt - malletAt;
  float len = n.Length();
  if (len < 1e-5f) return puckVelocity;
  n = n / len;
  // The mallet is far heavier: the puck bounces off it as off a moving wall.
  float closing = Vec2::Dot(puckVelocity - malletVelocity, n);
  Vec2 v = closing < 0 ? puckVelocity - n * ((1 + bounce) * closing) : puckVelocity;
  float speed = v.Length();
  return speed > maxSpeed ? v * (maxSpeed / speed) : v;
}

void HockeyPuck::Hit(const Collision2D& c, bool first) {
  if (!rb_ || !c.collider) return;
  GameObject& o = c.collider->gameObject();
  auto* mallet = o.GetComponent<HockeyMallet>();
  if (!mallet) {
    if (first)
      if (auto* s = GetComponent<AudioSource>(); s && rb_->velocity().Length() > 1.2f) s->PlayOneShot(WallSound);
    return;
  }
  Vec2 before = rb_->velocity();
  Vec2 after = Struck(rb_->position(), before, mallet->Position(), mallet->velocity, Bounce, MaxSpeed);
  rb_->SetVelocity(after);
  if (first && (after - before).Length() > 1.0f) {
    flash = kFlashSeconds;
    mallet->Struck();
  }
}

void HockeyPuck::OnCollisionEnter2D(const Collision2D& c) { Hit(c, true); }
void HockeyPuck::OnCollisionStay2D(const Collision2D& c) { Hit(c, false); }

void HockeyPuck::OnTriggerEnter2D(Collider2D& other) {
  if (auto* g = other.gameObject().GetComponent<HockeyGoal>())
    if (auto* c = MatchController::Current<HockeyGameController>()) c->Goal(g->Scorer == 0 ? Team::Red : Team::Blue);
}

void HockeyPuck::FixedUpdate() {
  if (!rb_) return;
  Vec2 v = rb_->velocity();
  if (float s = v.Length(); s > MaxSpeed) rb_->SetVelocity(v * (MaxSpeed / s));
  auto* c = MatchController::Current<HockeyGameController>();
  if (!c || !c->IsStart || c->IsGameOver) return;
  const Vec2 p = rb_->position();
  const HockeyTable& t = c->table;
  // Squeezed into the rim between a mallet and the wall: back to the middle. Only a goal's mouth
  // lets the puck past the end walls.
  const bool inMouth = std::fabs(p.x) < t.goalHalfWidth && std::fabs(p.y) < t.halfLength + 1.2f;
  if (std::fabs(p.x) > t.halfWidth + kOffTable || (!inMouth && std::fabs(p.y) > t.halfLength + kOffTable)) {
    stillFor = 0;
    c->FaceOff();
    return;
  }
  // Lying still out of reach, or pinned and rattling between two mallets: back into play.
  if (Vec2::Distance(p, stillAt) > StillRadius) {
    stillAt = p;
    stillFor = 0;
  } else if ((stillFor += Time::deltaTime) >= StillSeconds) {
    stillFor = 0;
    c->FaceOff();
  }
}

void HockeyPuck::Update() {
  if (flash > 0) flash = std::max(0.0f, flash - Time::deltaTime);
  if (art_) art_->variant = flash > 0 ? 1 : 0;
}

void HockeyPuck::Register(Module& m) {
  m.Type<HockeyPuck>("HockeyPuck")
      .Field("MaxSpeed", &HockeyPuck::MaxSpeed)
      .Field("Bounce", &HockeyPuck::Bounce)
      .Field("StillRadius", &HockeyPuck::StillRadius)
      .Field("StillSeconds", &HockeyPuck::StillSeconds)
      .Field("WallSound", &HockeyPuck::WallSound);
}

}  // namespace pg
