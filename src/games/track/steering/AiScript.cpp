#include "AiScript.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

AiScript::Boundary AiScript::Read(const Ref<GameObject>& holder, const char* field) const {
  Boundary b;
  GameObject* h = holder.get();
  if (!h || h->transform.childCount() < 4) {
    // An unbounded zone keeps the bot playing; the scene needs mending all the same.
    Log::Warn(gameObject().Path() + ": AiScript",
              std::string(field) + " needs four marker children (top, bottom, left, right)");
    return b;
  }
  b.Up = h->transform.GetChild(0)->position().y;
  b.Down = h->transform.GetChild(1)->position().y;
  b.Left = h->transform.GetChild(2)->position().x;
  b.Right = h->transform.GetChild(3)->position().x;
  return b;
}

void AiScript::Start() {
  rb_ = GetComponent<Rigidbody2D>();
  startingPosition = rb_ ? rb_->position() : transform().position().xy();
  playerBoundary = Read(PlayerBoundaryHolder, "PlayerBoundaryHolder");
  puckBoundary = Read(PuckBoundaryHolder, "PuckBoundaryHolder");
}

void AiScript::OnEnable() { Invoke("StartGame", 1); }

void AiScript::OnTriggerEnter2D(Collider2D& other) { other.gameObject().tag = "Field"; }

Vec2 AiScript::ChaseTarget(Vec2 p, Vec2 at) const {
  auto keep = [&](Vec2 t) {
    return Vec2{std::clamp(t.x, playerBoundary.Left, playerBoundary.Right),
                std::clamp(t.y, playerBoundary.Down, playerBoundary.Up)};
  };
  const float toGoal = GoalBelow ? -1.0f : 1.0f, d = GetBehindBy;
  // Between the puck and its own goal: strike it.
  if (d <= 0 || (at.y - p.y) * toGoal > d * 0.25f) return keep(p);
  // On the wrong side: past the puck on the side the mallet is on (the roomier one when straight
  // in front of it, the other one when the rim is in the way), first a step aside when straight in
  // front, so that it never drags the puck towards its own goal.
  const float mid = (playerBoundary.Left + playerBoundary.Right) * 0.5f;
  float side = at.x > p.x ? 1.0f : at.x < p.x ? -1.0f : p.x < mid ? 1.0f : -1.0f;
  if (p.x + side * d > playerBoundary.Right || p.x + side * d < playerBoundary.Left) side = -side;
  const float besideX = p.x + side * d;
  if (std::fabs(at.x - p.x) < d * 0.9f) return keep({besideX, at.y + toGoal * 0.1f});
  return keep({besideX, p.y + toGoal * d});
}

void AiScript::FixedUpdate() {
  if (StartThink)
    if (GameObject* c = CheckTarget.get())
      if (auto* sense = c->GetComponent<Sense>()) Puck = sense->Puck;
  Rigidbody2D* puck = Puck.get();
  if (!puck) return;
  Vec2 p = puck->position();
  float speed;
  Vec2 target;
  if (GoalBelow ? p.y > puckBoundary.Up : p.y < puckBoundary.Down) {
    // The puck is over there: wait on the home line, one random offset per visit.
    if (isFirstTimeInOpponentsHalf) {
      isFirstTimeInOpponentsHalf = false;
      offsetXFromTarget = Random::Range(-1.0f, 1.0f);
    }
    speed = Random::Range(0.8f, 5.0f);
    target = {std::clamp(p.x + offsetXFromTarget, playerBoundary.Left, playerBoundary.Right), startingPosition.y};
  } else {
    isFirstTimeInOpponentsHalf = true;
    float low = MaxMovementSpeed * Random::Range(0.5f, 1.0f);
    speed = Random::Range(std::min(low, MaxMovementSpeed), std::max(low, MaxMovementSpeed));
    target = ChaseTarget(p, rb_ ? rb_->position() : transform().position().xy());
  }
  Vec2 at = rb_ ? rb_->position() : transform().position().xy();
  Vec2 to = target - at;
  float step = speed * Time::deltaTime, len = to.Length();
  Vec2 next = len <= step ? target : at + to * (step / len);
  if (rb_)
    rb_->MovePosition(next);
  else
    transform().SetPosition({next, transform().position().z});
  targetPosition = target;
}

void AiScript::Register(Module& m) {
  m.Type<AiScript>("AiScript")
      .Field("MaxMovementSpeed", &AiScript::MaxMovementSpeed)
      .Field("CheckTarget", &AiScript::CheckTarget)
      .Field("Puck", &AiScript::Puck)
      .Field("PlayerBoundaryHolder", &AiScript::PlayerBoundaryHolder)
      .Field("PuckBoundaryHolder", &AiScript::PuckBoundaryHolder)
      .Field("GoalBelow", &AiScript::GoalBelow)
      .Field("GetBehindBy", &AiScript::GetBehindBy)
      .Field("checkRadius", &AiScript::checkRadius)
      .Field("CheckLayers", &AiScript::CheckLayers)
      .Op("StartGame", &AiScript::StartGame);
}

}  // namespace pg
