/*
 * Moves a seat's mallet, holds it inside its zone and measures how fast it really travels. Start
 * takes the zone from markers that the match controller has to place first. Each physics step then
 * applies the stick for a person, clamps the position and updates velocity, which HockeyPuck reads
 * when the two collide. Struck and Update handle the hit's sound and glow, while PlayerHint
 * suggests a stick push from the same zone.
 */
#include "HockeyMallet.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kFlashSeconds = 0.18f;
constexpr float kSpeedSmoothing = 0.5f;  // share of the newest step in the measured speed
}  // namespace

void HockeyMallet::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  art_ = gameObject().GetComponentInChildren<ArtRenderer>();
}

// Read once, at Start, so markers moved later have no effect. Without four markers the zone keeps
// its huge default limits and the clamp holds nothing back.
void HockeyMallet::ReadZone() {
  GameObject* h = Zone.get();
  if (!h || h->transform.childCount() < 4) return;
  zone = {h->transform.GetChild(0)->position().y, h->transform.GetChild(1)->position().y,
          h->transform.GetChild(2)->position().x, h->transform.GetChild(3)->position().x};
}

void HockeyMallet::Start() {
  ReadZone();
  last_ = Position();
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

void HockeyMallet::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

Vec2 HockeyMallet::Position() const { return rb_ ? rb_->position() : transform().position().xy(); }

Vec2 HockeyMallet::Stick() const {
  Engine* e = Engine::Current();
  if (!e) return {};
  auto axis = [&](const std::string& name) { return name.empty() ? 0.0f : e->input().GetAxis(name); };
  Vec2 s{axis(HorizontalAxys), axis(VertivcalAxys)};
  float len = s.Length();
  // Caps diagonals: (1, 1) becomes about (0.71, 0.71), so they are no faster than straight pushes.
  // Shorter pushes keep their length for slow moves.
  return len > 1 ? s / len : s;
}

void HockeyMallet::FixedUpdate() {
  Vec2 at = Position();
  if (!IsAIPlayer && IsSMove) at = at + Stick() * (MoveSpeed * Time::deltaTime);
  // A bot's table script moves it; both keep inside the zone, so no mallet crosses the line.
  Vec2 kept{std::clamp(at.x, zone.Left, zone.Right), std::clamp(at.y, zone.Down, zone.Up)};
  if (kept != Position()) {
    if (rb_)
      rb_->MovePosition(kept);
    else
      transform().SetPosition({kept, transform().position().z});
  }
  if (Time::deltaTime > 0) {
    // Measured from the clamped position, so a mallet pushed against its zone's edge slows to zero
    // instead of giving the puck speed it doesn't have. A velocity of 4 followed by a step at 8
    // gives 6; the first step is taken whole, as there is nothing to blend with.
    Vec2 step = (kept - last_) / Time::deltaTime;
    velocity = measured_ ? velocity * (1 - kSpeedSmoothing) + step * kSpeedSmoothing : step;
    measured_ = true;
  }
  last_ = kept;
}

void HockeyMallet::Update() {
  if (hitFlash > 0) hitFlash = std::max(0.0f, hitFlash - Time::deltaTime);
  if (art_) art_->variant = hitFlash > 0 ? 1 : 0;
}

// Called by the puck on first contact, when the hit changes its velocity by more than 1 unit per
// second.
void HockeyMallet::Struck() {
  hitFlash = kFlashSeconds;
  if (auto* s = GetComponent<AudioSource>()) s->PlayOneShot(HitSound);
}

AutopilotHint HockeyMallet::PlayerHint() const {
  Rigidbody2D* puck = Puck.get();
  if (!puck || !IsSMove) return {};
  const Vec2 me = Position(), p = puck->position();
  const bool bottom = HockeyTeamOf(SeatOfName(gameObject().name)) == Team::Red;
  const float toFar = bottom ? 1.0f : -1.0f;
  const bool inReach = p.x >= zone.Left - 0.6f && p.x <= zone.Right + 0.6f && p.y >= zone.Down - 0.4f &&
                       p.y <= zone.Up + 0.4f;
  Vec2 target;
  if (inReach) {
    // Behind the puck as seen from the far goal, then through it.
    const Vec2 goal{0, toFar * 5};
    // With the puck at (0, -2) and the far goal at (0, 5), the spot behind is (0, -2.55). From
    // there the mallet counts as behind, and the target moves through the puck to (0, -1.78).
    Vec2 aim = p - goal;
    float len = aim.Length();
    Vec2 behind = len > 1e-4f ? p + aim * (0.55f / len) : p;
    bool isBehind = (p.y - me.y) * toFar > 0.2f;
    target = isBehind ? p + (p - me) * 0.4f : behind;
  } else {
    // Guard the goal: between it and the puck.
    const float home = bottom ? zone.Down + 0.7f : zone.Up - 0.7f;
    // Follows half of the puck's sideways offset, which keeps the mallet near the goal's centre.
    target = {std::clamp(p.x * 0.5f, zone.Left, zone.Right), home};
  }
  Vec2 d = target - me;
  float len = d.Length();
  if (len < 0.08f) return {};
  // Eases off near the target: full push from 0.6 units away, half at 0.3, and none below 0.08,
  // which stops jitter.
  float push = std::min(1.0f, len / 0.6f);
  return {false, d.x / len * push, d.y / len * push};
}

void HockeyMallet::Register(Module& m) {
  m.Type<HockeyMallet>("HockeyMallet")
      .Field("IsAIPlayer", &HockeyMallet::IsAIPlayer)
      .Field("MoveSpeed", &HockeyMallet::MoveSpeed)
      .Field("HorizontalAxys", &HockeyMallet::HorizontalAxys)
      .Field("VertivcalAxys", &HockeyMallet::VertivcalAxys)
      .Field("Zone", &HockeyMallet::Zone)
      .Field("Puck", &HockeyMallet::Puck)
      .Field("HitSound", &HockeyMallet::HitSound);
}

}  // namespace pg
