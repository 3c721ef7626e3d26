/*
 * Works out what a tank can aim at and where it should head, without moving it or keeping anything
 * between calls. LookAround collects the enemies in play, tests each for a clear shot, picks a
 * goal by the kind of map and asks the arena for the next waypoint towards it. HeadingError and
 * TurnAhead then tell how far the tank is from facing such a point.
 */
#include "TankPilot.h"

#include "TankArena.h"
#include "TankRules.h"

#include <cmath>

namespace pg {
using namespace eng;

// The listed layers do not block sight; whatever lies on the others stops the ray.
uint32_t TankSightMask() { return Layers::kAll & ~Layers::GetMask({"Effector", "Bullet", "Plane", "Effect", "UI"}); }

namespace {

bool InLineOfFire(const TankBase& tank, GameObject& enemy, float range) {
  Vec2 from = tank.transform().position().xy(), to = enemy.transform.position().xy();
  Vec2 d = to - from;
  float len = d.Length();
  // The lower limit also protects the division by `len` below when both tanks stand on the same
  // spot.
  if (len > range || len < 1e-3f) return false;
  RaycastHit2D hit = Physics2D::Raycast(from, d / len, len + 0.5f, TankSightMask(), &tank.gameObject());
  // The first thing hit must be the enemy itself: a wall or another tank in between means no shot.
  return hit && hit.gameObject() == &enemy;
}

// An empty tag means the field was not set, so nothing is searched for.
GameObject* FindActive(const std::string& tag) { return tag.empty() ? nullptr : World::Current()->FindWithTag(tag); }

// The enemy tanks on the field now: the match's tanks (no search of the whole scene) that are in
// play and carry the enemy tag (a shielded tank carries none).
std::vector<GameObject*> Enemies(const TankBase& tank, const std::string& tag) {
  std::vector<GameObject*> out;
  if (MatchController* c = MatchController::Current())
    for (auto& r : c->ActivePlayers)
      if (GameObject* e = r.get(); e && e != &tank.gameObject() && e->activeInHierarchy() && e->CompareTag(tag))
        out.push_back(e);
  return out;
}
}  // namespace

// Signed degrees from the tank's right axis, its driving direction, to the point.
float HeadingError(const TankBase& tank, Vec2 point) {
  Vec2 d = point - tank.transform().position().xy();
  return AngleDelta(tank.transform().angleZ(), std::atan2(d.y, d.x) * kRad2Deg);
}

// Degrees left to turn in the direction the tank is turning now, from 0 up to 360. With an error
// of -30 a tank turning by +Speed has 330 to go, one turning by -Speed has 30.
float TurnAhead(const TankBase& tank, Vec2 point) {
  float e = HeadingError(tank, point);
  if (tank.curSpeed < 0) e = -e;
  return e < 0 ? e + 360 : e;
}

TankSight LookAround(const TankBase& tank, const std::string& enemyTag, const TankPlan& plan) {
  TankSight s;
  const Vec2 me = tank.transform().position().xy();
  GameObject* nearest = nullptr;
  GameObject* carrier = nullptr;
  GameObject* target = nullptr;
  float nearestD = 1e9f, targetD = 1e9f;
  const std::vector<GameObject*> enemies = Enemies(tank, enemyTag);
  for (GameObject* e : enemies) {
    float d = Vec2::Distance(me, e->transform.position().xy());
    if (d < nearestD) nearestD = d, nearest = e;
    if (auto* t = e->GetComponent<TankBase>(); t && t->IsGetFlag) carrier = e;
    // The distance is compared first, so no ray is cast for an enemy farther away than a target
    // already found.
    if (d < targetD && InLineOfFire(tank, *e, plan.aimRange)) targetD = d, target = e;
  }
  if (target) s.aim = target->transform.position().xy();

  auto headFor = [&](Vec2 p, bool enemy) {
    s.goal = p;
    s.goalIsEnemy = enemy;
  };
  // The order sets the priority: bring the flag home, chase an enemy carrying one, then attack or
  // guard. A missing base or flag lets the choice fall through to the nearest enemy.
  if (tank.IsCaptureFlag) {
    GameObject* base = FindActive(tank.MyBaseTag);
    GameObject* flag = FindActive(tank.FlagTag);
    if (tank.IsGetFlag && base) {
      headFor(base->transform.position().xy(), false);
    } else if (carrier) {
      headFor(carrier->transform.position().xy(), true);
    } else if (plan.attack && flag) {
      headFor(flag->transform.position().xy(), false);
    } else if (!plan.attack && base) {
      // Guard: the enemy nearest the own base, or the base itself.
      Vec2 home = base->transform.position().xy();
      GameObject* raider = nullptr;
      // Enemies 7 units or more from the base are ignored; each closer one found lowers the limit,
      // leaving the nearest. With no raider and the tank within 3.5 units of home, no goal is set.
      float rd = 7;
      for (GameObject* e : enemies)
        if (float d = Vec2::Distance(home, e->transform.position().xy()); d < rd) rd = d, raider = e;
      if (raider)
        headFor(raider->transform.position().xy(), true);
      else if (Vec2::Distance(me, home) > 3.5f)
        headFor(home, false);
    } else if (nearest) {
      headFor(nearest->transform.position().xy(), true);
    }
  } else {
    GameObject* box = nullptr;
    // Starting from the radius keeps boxes beyond it out; a radius of 0 skips the search.
    float bd = plan.boxRadius;
    if (plan.boxRadius > 0)
      for (GameObject* b : World::Current()->FindGameObjectsWithTag("Box"))
        if (float d = Vec2::Distance(me, b->transform.position().xy()); d < bd) bd = d, box = b;
    // A tank whose bonus is still running passes boxes by and goes on hunting.
    if (box && !tank.IsBonus)
      headFor(box->transform.position().xy(), false);
    else if (plan.hunt && nearest)
      headFor(nearest->transform.position().xy(), true);
  }
  if (s.goal)
    if (const TankArena* arena = TankArena::Current())
      s.waypoint = arena->NextWaypoint(me, *s.goal, tank.transform().right().xy());
  // Straight to the goal only when there is no arena. If an arena gives no waypoint, it stays
  // empty, so the caller can have a goal without a waypoint.
  if (s.goal && !s.waypoint && !TankArena::Current()) s.waypoint = s.goal;
  return s;
}

}  // namespace pg
