#include "StickmanFlee.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg {
using namespace eng;

namespace {
constexpr float kFleePointScale = 1.5f;  // the point run from: the ghost's position, scaled from the middle
constexpr float kWanderAfter = 0.5f;     // seconds of safety before drifting to the middle
constexpr int kHintWays = 16;
constexpr float kHintRun = 1.5f;        // units a person thinks ahead
constexpr float kHintClearance = 0.4f;  // kept from walls and pumpkins
constexpr float kHintSafe = 4;          // a ghost this far is no worry
}  // namespace

void StickmanFlee::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  if (!Sensor) Sensor = GetComponent<ObjectSens>();
  if (!Steering) Steering = GetComponent<AiSteer>();
}

void StickmanFlee::Start() {
  int seat = SeatOfName(gameObject().name);
  if (!Steering && seat >= 0) AutopilotHints::Offer(seat, this, [this] { return PlayerHint(); });
}

void StickmanFlee::OnDestroy() {
  int seat = SeatOfName(gameObject().name);
  if (seat >= 0) AutopilotHints::Clear(seat, this);
}

void StickmanFlee::FixedUpdate() {
  AiSteer* steer = Steering.get();
  if (!steer) return;
  if (ObjectSens* s = Sensor.get(); s && s->Puck) threat = s->Puck;
  GameObject* ghost = threat.get();
  if (!ghost) return;
  Vec3 at = transform().position();
  Vec3 fleePoint = ghost->transform.position() * kFleePointScale;
  Vec3 escape{at.x - fleePoint.x, at.y - fleePoint.y, 0};
  if (escape.Length() <= panicDistance) {
    wanderTimer = 0;
  } else {
    wanderTimer += Time::deltaTime;
    // Frozen stickmen (before the release, the winner) stay where they are.
    if (wanderTimer >= kWanderAfter && steer->IsSMove) {
      float a = wanderSpeed * Random::Range(0.5f, 1.0f), b = wanderSpeed * Random::Range(0.5f, 1.0f);
      float speed = Random::Range(std::min(a, b), std::max(a, b));
      Vec2 here = at.xy();
      float len = here.Length();
      if (len > 1e-4f) {
        float heading = std::atan2(-here.y, -here.x) * kRad2Deg;
        float step = std::min(len, speed * Time::deltaTime);
        Vec2 next = here - here * (step / len);
        if (rb_) {
          rb_->MoveRotation(heading);
          rb_->MovePosition(next);
        } else {
          transform().SetRotation(Quat::AboutZ(heading));
          transform().SetPosition({next, at.z});
        }
      }
    }
  }
  float len = escape.Length();
  Vec3 accel = len > 1e-6f ? escape * (maxAcceleration / len) : Vec3{};
  steer->Steer(accel);
  steer->LookWhereYoureGoing();
}

AutopilotHint StickmanFlee::PlayerHint() const {
  auto* match = MatchController::Current();
  if (match && (!match->IsStart || match->IsGameOver)) return {};
  std::vector<Vec2> ghosts;
  for (GameObject* g : World::Current()->FindGameObjectsWithTag("Ghost"))
    if (g->activeInHierarchy() && !g->destroyRequested()) ghosts.push_back(g->transform.position().xy());
  if (ghosts.empty()) return {};
  // A person looks round for open ground: of sixteen ways, the one whose short run ends farthest
  // from the nearest ghost, walls and pumpkins cutting the run short.
  const Vec2 at = transform().position().xy();
  const uint32_t mask = Layers::GetMask({"Wall"});
  Vec2 best{};
  float bestScore = -1e9f;
  for (int k = 0; k < kHintWays; ++k) {
    float ang = 2 * kPi * float(k) / kHintWays;
    Vec2 dir{std::cos(ang), std::sin(ang)};
    float run = kHintRun;
    if (RaycastHit2D hit = Physics2D::Raycast(at, dir, kHintRun + kHintClearance, mask, &gameObject()))
      run = std::max(0.0f, hit.distance - kHintClearance);
    Vec2 end = at + dir * run;
    float nearest = 1e9f;
    for (Vec2 g : ghosts) nearest = std::min(nearest, Vec2::Distance(end, g));
    // Far enough is far enough; then open ground and the middle count, not corners.
    float score = std::min(nearest, kHintSafe) + 0.6f * run - 0.2f * end.Length();
    if (score > bestScore) {
      bestScore = score;
      best = dir;
    }
  }
  return {false, best.x, best.y};
}

void StickmanFlee::Register(Module& m) {
  m.Type<StickmanFlee>("StickmanFlee")
      .Field("panicDistance", &StickmanFlee::panicDistance)
      .Field("maxAcceleration", &StickmanFlee::maxAcceleration)
      .Field("wanderSpeed", &StickmanFlee::wanderSpeed)
      .Field("Sensor", &StickmanFlee::Sensor)
      .Field("Steering", &StickmanFlee::Steering);
}

}  // namespace pg
