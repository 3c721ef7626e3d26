// The tank: its button, shots and refill, the bot's sensors, bullets, bonuses and shields, the
// knock-out of the battle, the plane, and the battle match's end.
#include "TankFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pg {
namespace {
using namespace eng;
using tanktest::Seats;
using tanktest::TankRun;

class Tank : public ::testing::Test {
 protected:
  TankRun t{Seats{4}};
  TankScript& Red() { return *t.Tank("/PlayerRed")->GetComponent<TankScript>(); }
  // Red out of everyone's way, pointing up at the open floor.
  void RedAlone() {
    t.Place("/PlayerRed", {-2, -3}, 90);
    t.Place("/PlayerBlue", {7.5f, 4}, 180);
    t.Place("/PlayerGreen", {-7.5f, 2}, 0);
    t.Place("/PlayerYellow", {3, 3.5f}, 180);
  }
  void Press() {
    t.Hold(0, true);
    t.run().Frames(2);
  }
  void Let() {
    t.Hold(0, false);
    t.run().Frames(2);
  }
  Vec2 Where(const std::string& path) { return t.Tank(path)->transform.position().xy(); }
};

TEST_F(Tank, ButtonDoesNothingBeforeTheRelease) {
  ASSERT_TRUE(t.opened());
  RedAlone();
  float before = t.Tank("/PlayerRed")->transform.angleZ();
  Press();
  EXPECT_TRUE(Red().IsRotation);
  EXPECT_EQ(Red().BulletCount, 5);
  EXPECT_EQ(t.Count("PlayerRed"), 1);                           // the tank, no shot
  EXPECT_NE(t.Tank("/PlayerRed")->transform.angleZ(), before);  // it turns from its first frame
}

TEST_F(Tank, PressFiresAndFlipsTheTurnHoldDrivesLetGoTurns) {
  RedAlone();
  t.Release();
  t.Place("/PlayerRed", {-2, -3}, 90);
  float turn = Red().curSpeed;
  Press();
  EXPECT_EQ(Red().BulletCount, 4);
  EXPECT_EQ(Red().curSpeed, -turn);
  EXPECT_FALSE(Red().IsRotation);
  EXPECT_GE(t.Count("PlayerRed"), 2);  // the tank and its shell
  float angle = t.Tank("/PlayerRed")->transform.angleZ();
  Vec2 from = Where("/PlayerRed");
  Vec2 ahead = t.Tank("/PlayerRed")->transform.right().xy();
  t.run().Seconds(0.5);
  EXPECT_FLOAT_EQ(t.Tank("/PlayerRed")->transform.angleZ(), angle);
  EXPECT_NEAR(Vec2::Dot(Where("/PlayerRed") - from, ahead), Red().Movespeed * 0.5f, 0.25f);
  Let();
  EXPECT_TRUE(Red().IsRotation);
  EXPECT_LT(Red().MoveTimer, 0.05f);  // back to 0 at the release
  EXPECT_NE(t.Tank("/PlayerRed")->transform.angleZ(), angle);
  EXPECT_GT(t.Played("Game.Shot"), 0);
}

TEST_F(Tank, AnEmptyTankOnlyTurnsTheOtherWayAndAShotComesBackEveryOneAndAHalfSeconds) {
  RedAlone();
  t.Release();
  Red().BulletCount = 0;
  Red().BulletTimer = 0;
  int shells = t.Count("PlayerRed");
  float turn = Red().curSpeed;
  Press();
  EXPECT_EQ(t.Count("PlayerRed"), shells);
  EXPECT_EQ(Red().curSpeed, -turn);
  EXPECT_FALSE(Red().Bullet[0]->activeSelf());
  t.run().Seconds(1.3);
  EXPECT_EQ(Red().BulletCount, 0);
  t.run().Seconds(0.3);
  EXPECT_EQ(Red().BulletCount, 1);
  t.run().Frames(1);
  EXPECT_TRUE(Red().Bullet[0]->activeSelf());
  EXPECT_FALSE(Red().Bullet[1]->activeSelf());
  t.run().Seconds(6.1);
  EXPECT_EQ(Red().BulletCount, 5);
  for (auto& b : Red().Bullet) EXPECT_TRUE(b->activeSelf());
}

TEST_F(Tank, AShotRecoilsOnlyOnceTheButtonWasDownAQuarterOfASecond) {
  RedAlone();
  t.Release();
  struct Case {
    float moveTimer;
    bool recoil;
  } cases[] = {{0.0f, false}, {0.05f, false}, {0.2f, true}, {1.0f, true}};
  for (const Case& c : cases) {
    Red().IsRotation = true;
    Red().MoveTimer = c.moveTimer;
    Red().IsShoot = true;
    Vec2 from = Where("/PlayerRed");
    Vec2 back = -t.Tank("/PlayerRed")->transform.right().xy();
    t.run().Frames(1);
    float moved = Vec2::Dot(Where("/PlayerRed") - from, back);
    EXPECT_EQ(moved > 0.03f, c.recoil) << c.moveTimer << " moved " << moved;
  }
}

TEST_F(Tank, AShellBlowsUpOnTheFirstWallItMeetsAndLeavesACrater) {
  RedAlone();
  t.Release();
  GameObject* s = t.Shoot("TankShell", "Nobody", {3, -0.9f}, 0);
  ASSERT_TRUE(s);
  t.run().Seconds(0.2);
  EXPECT_EQ(t.Count("Nobody"), 1);  // still on its way
  t.run().Seconds(0.4);
  EXPECT_EQ(t.Count("Nobody"), 0);  // no bounce: gone at the wall (x 6)
  EXPECT_EQ(t.Count("Crater"), 1);
  EXPECT_EQ(t.Count("Blast"), 1);
}

TEST_F(Tank, ACraterFadesInAFewDozenDrawnStepsNeverFarFromItsFadeAndGoesOnceUnseen) {
  // Drawn in coarse steps, a crater changes seldom enough for a window to keep it in a texture.
  RedAlone();
  t.Release();
  t.Shoot("TankShell", "Nobody", {3, -0.9f}, 0);
  t.run().Seconds(0.6);
  GameObject* crater = nullptr;
  for (GameObject* o : t.world().Objects())
    if (o && o->name == "Crater") crater = o;
  ASSERT_TRUE(crater);
  auto* art = crater->GetComponent<ArtRenderer>();
  auto* hole = crater->GetComponent<HoleScript>();
  ASSERT_TRUE(art && hole);
  Ref<GameObject> alive(crater);
  float last = art->opacity;
  int changes = 0, frames = 0;
  while (alive && frames < 60 * 120) {
    EXPECT_GE(art->opacity, hole->alpha());
    EXPECT_LT(art->opacity, hole->alpha() + 1.0f / 64 + 1e-4f);
    EXPECT_LE(art->opacity, last);
    changes += art->opacity != last;
    last = art->opacity;
    t.run().Frames(1);
    ++frames;
  }
  EXPECT_FALSE(alive);  // gone within two minutes
  EXPECT_LE(changes, 64);
  EXPECT_GT(changes, 20);
}

TEST_F(Tank, AShotThatOutlivesItsTimeOrLeavesTheMapIsRemovedUnexploded) {
  RedAlone();
  t.Release();
  GameObject* slow = t.Shoot("TankShell", "Slow", {-5, -1}, 90);
  slow->GetComponent<BooletScript>()->LifeTime = 0.2f;
  t.Shoot("TankShell", "Outside", {0, 7.2f}, 90);  // above the map, flying away from it
  t.run().Seconds(0.3);
  EXPECT_EQ(t.Count("Slow"), 0);
  EXPECT_EQ(t.Count("Outside"), 0);
  EXPECT_EQ(t.Count("Crater"), 0);
}

TEST_F(Tank, AnEnemyShellDestroysABattleTankLeavingOneWreckOneExplosionAndItsTrackMarks) {
  RedAlone();
  t.Release();
  t.run().Seconds(0.5);  // some marks on the ground
  Vec2 red = Where("/PlayerRed");
  // Two shells in the same frame, from either side.
  t.Shoot("TankShell", "PlayerBlue", red + Vec2{-1.2f, 0}, 0);
  t.Shoot("TankShell", "PlayerGreen", red + Vec2{1.2f, 0}, 180);
  t.run().Seconds(0.3);
  EXPECT_EQ(t.Tank("/PlayerRed"), nullptr);
  EXPECT_EQ(t.Count("Wreck"), 1);
  EXPECT_EQ(t.Count("Explosion"), 1);
  // The track marks stay on the ground, no longer the tank's.
  GameObject* left = t.world().Find("TrailLeft");
  ASSERT_NE(left, nullptr);
  int loose = 0;
  for (GameObject* o : t.world().Roots()) loose += o->name == "TrailLeft" || o->name == "TrailRight";
  EXPECT_EQ(loose, 2);
  EXPECT_EQ(t.controller()->ListNumber, 3);
}

TEST_F(Tank, AShotNeverHitsItsOwnTankNorAnotherShotOfTheSameTank) {
  RedAlone();
  t.Release();
  Vec2 red = Where("/PlayerRed");
  t.Shoot("TankShell", "PlayerRed", red + Vec2{-0.3f, 0}, 0);
  t.Shoot("TankShell", "PlayerRed", red + Vec2{-0.3f, 0.05f}, 0);
  t.run().Seconds(0.1);
  ASSERT_NE(t.Tank("/PlayerRed"), nullptr);
  EXPECT_EQ(t.Count("PlayerRed"), 3);
}

// Drops a bonus box on Red, and reports which bonus it gave.
int PickUp(TankRun& t) {
  std::vector<std::string> errors;
  auto box = t.run().engine().assets().LoadPrefab("TankBox", errors);
  t.world().Instantiate(Prefab{box}, t.Tank("/PlayerRed")->transform.position(), Quat::Identity());
  t.run().Frames(3);
  return t.Base("/PlayerRed")->RandomBonus;
}

// Not on the Tank fixture: one engine at a time, as in the game.
TEST(TankBonus, EachBonusShowsAndEndsAfterTenSeconds) {
  // The kind is drawn at the pick-up: play on until every kind has come up once.
  bool seen[4] = {};
  for (uint64_t seed = 1; seed < 40 && !(seen[1] && seen[2] && seen[3]); ++seed) {
    TankRun r{Seats{4}, "TankTest", seed};
    r.Place("/PlayerRed", {-2, -3}, 90);
    r.Place("/PlayerBlue", {7.5f, 4}, 180);
    r.Release();
    TankBase& red = *r.Base("/PlayerRed");
    Vec3 scale = r.Tank("/PlayerRed")->transform.localScale;
    int kind = PickUp(r);
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 3);
    if (seen[kind]) continue;
    seen[kind] = true;
    EXPECT_TRUE(red.IsBonus);
    EXPECT_EQ(r.Count("Box"), 0);
    EXPECT_EQ(r.Count("Stars"), 1);
    if (kind == 1) {
      EXPECT_EQ(r.Played("Tank.Toy"), 1);
      r.run().Seconds(5);
      EXPECT_LT(r.Tank("/PlayerRed")->transform.localScale.x, scale.x * 0.9f);
    } else if (kind == 2) {
      EXPECT_FALSE(red.TankHead[0]->activeSelf());
      EXPECT_TRUE(red.TankHead[1]->activeSelf());
      // The laser fires two bolts a press and uses no shots.
      red.IsShoot = true;
      int before = r.Count("PlayerRed");
      r.run().Frames(1);
      EXPECT_EQ(r.Count("PlayerRed"), before + 2);
      EXPECT_EQ(red.BulletCount, 5);
    } else {
      EXPECT_EQ(r.Tank("/PlayerRed")->tag, "Untagged");
      EXPECT_TRUE(red.Shield->activeSelf());
    }
    r.run().Seconds(kind == 1 ? 5.5 : 10.5);
    EXPECT_FALSE(red.IsBonus);
    EXPECT_EQ(r.Tank("/PlayerRed")->tag, "Player");
    EXPECT_FALSE(red.Shield->activeSelf());
    EXPECT_TRUE(red.TankHead[0]->activeSelf());
    EXPECT_FALSE(red.TankHead[1]->activeSelf());
    if (kind == 1) {
      // It grows back slowly once the bonus is over, and the kind is kept until it has.
      EXPECT_EQ(red.RandomBonus, 1);
      r.run().Seconds(110);
      EXPECT_EQ(red.RandomBonus, 0);
      EXPECT_NEAR(r.Tank("/PlayerRed")->transform.localScale.x, scale.x, 1e-4f);
    } else {
      EXPECT_EQ(red.RandomBonus, 0);
    }
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST_F(Tank, AShieldedTankIsNotHitAndABoxTakenDuringABonusChangesNothing) {
  RedAlone();
  t.Release();
  TankBase& red = *t.Base("/PlayerRed");
  red.IsBonus = true;
  red.RandomBonus = 3;
  red.Shield->SetActive(true);
  t.Tank("/PlayerRed")->tag = "Untagged";
  int blue = t.Count("PlayerBlue");
  t.Shoot("TankShell", "PlayerBlue", Where("/PlayerRed") + Vec2{-1.2f, 0}, 0);
  t.run().Seconds(0.3);
  ASSERT_NE(t.Tank("/PlayerRed"), nullptr);
  EXPECT_EQ(t.Count("PlayerBlue"), blue);  // the shell blew up on the shield like on a wall
  EXPECT_EQ(t.Count("Blast"), 1);
  float timer = red.BonusTimer;
  EXPECT_EQ(PickUp(t), 3);
  EXPECT_EQ(t.Count("Box"), 0);
  EXPECT_GT(red.BonusTimer, timer);  // the same bonus runs on
}

TEST_F(Tank, DeathmatchBonusesLastTwoAndAHalfSeconds) {
  RedAlone();
  t.Release();
  TankBase& red = *t.Base("/PlayerRed");
  red.Deathmatch = true;
  PickUp(t);
  t.run().Seconds(2.3);
  EXPECT_TRUE(red.IsBonus);
  t.run().Seconds(0.3);
  EXPECT_FALSE(red.IsBonus);
}

TEST(TankRules, AheadRayDecisions) {
  struct Case {
    bool hit, enemy;
    float d;
    bool standing;
    AheadAction want;
  } cases[] = {
      {true, true, 3, true, AheadAction::Fire},      {true, true, 3, false, AheadAction::None},
      {true, false, 0.8f, false, AheadAction::Stop}, {true, false, 0.8f, true, AheadAction::None},
      {true, false, 6, false, AheadAction::Advance}, {true, false, 6, true, AheadAction::None},
      {true, false, 4.8f, false, AheadAction::None}, {true, false, 8.5f, false, AheadAction::None},
      {true, true, 6, false, AheadAction::Advance},  {false, false, 0, false, AheadAction::Advance},
      {false, false, 0, true, AheadAction::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AheadDecision(c.hit, c.enemy, c.d, c.standing), c.want) << c.hit << c.enemy << c.d << c.standing;
  EXPECT_FLOAT_EQ(AngleDelta(170, -170), 20);
  EXPECT_FLOAT_EQ(AngleDelta(-170, 170), -20);
  EXPECT_FLOAT_EQ(AngleDelta(0, 180), 180);
}

class Bot : public ::testing::Test {
 protected:
  TankRun t{Seats{1}};
  TankAI& Blue() { return *t.Tank("/Bots/PlayerBlue")->GetComponent<TankAI>(); }
  void Clear() {
    t.Place("/PlayerRed", {-7.5f, 4}, 0);
    t.Place("/Bots/PlayerGreen", {-7.5f, -4}, 0);
    t.Place("/Bots/PlayerYellow", {7.5f, -4}, 0);
  }
};

TEST_F(Bot, AnEnemyAtItsSideMakesItStandAndItFiresOnceTheEnemyIsAhead) {
  Clear();
  t.Release();
  t.Place("/Bots/PlayerBlue", {0, -2}, 0);
  t.Place("/PlayerRed", {0, 1}, 0);  // on the bot's left side
  Blue().AImoveTime = 2;
  Blue().IsStand = false;
  t.run().Frames(2);
  EXPECT_TRUE(Blue().IsStand);
  // Standing, it turns until its ahead ray finds the enemy, then presses: a short drive, a shot.
  Blue().IsRotation = true;
  Blue().CanMove = true;
  Blue().MoveTimer = 1;
  t.Place("/Bots/PlayerBlue", {0, -2}, 90);
  t.run().Frames(2);
  EXPECT_FALSE(Blue().IsStand);
  EXPECT_FALSE(Blue().IsRotation);
  EXPECT_GT(Blue().AImoveTime, 0);
}

TEST_F(Bot, AWallCloseAheadStopsItsDrive) {
  Clear();
  t.Release();
  t.Place("/Bots/PlayerBlue", {5.3f, 0}, 0);  // the wall block starts at x 6
  Blue().IsStand = false;
  Blue().AImoveTime = 2;
  t.run().Frames(2);
  EXPECT_LE(Blue().AImoveTime, 0);
}

TEST_F(Bot, ABotFiresOnEveryPressWhateverItsCount) {
  Clear();
  t.Release();
  t.Place("/Bots/PlayerBlue", {0, -3}, 90);
  Blue().BulletCount = 0;
  Blue().CanMove = true;
  Blue().MoveTimer = 1;
  int shots = t.Count("PlayerBlue");
  Blue().PlayerButton();
  t.run().Frames(1);
  EXPECT_EQ(t.Count("PlayerBlue"), shots + 1);
  EXPECT_GE(Blue().BulletCount, 0);
}

TEST_F(Bot, ItFindsARouteAroundWallsToTheNearestBox) {
  Clear();
  t.Release();
  t.Place("/Bots/PlayerBlue", {8.5f, 0}, 90);  // behind the wall block
  const TankArena* arena = TankArena::Current();
  ASSERT_NE(arena, nullptr);
  auto wp = arena->NextWaypoint({8.5f, 0}, {3, 0});
  ASSERT_TRUE(wp);
  EXPECT_FALSE(arena->ClearLine({8.5f, 0}, {3, 0}));
  EXPECT_TRUE(arena->ClearLine({8.5f, 0}, *wp));
  EXPECT_GE(std::fabs(wp->y), 1.19f);  // round the block's end (y 1.2), not through it
  EXPECT_GT(arena->RouteCells({8.5f, 0}, {3, 0}), 5);
}

TEST(Plane, ComesOnlyAfterTheReleaseAndDropsABoxOverEachDropZone) {
  TankRun t{Seats{4}};
  t.run().Seconds(1.1);
  EXPECT_EQ(t.Count("Plane"), 0);
  auto* c = t.controller<TankGameController>();
  ASSERT_NE(c, nullptr);
  EXPECT_GE(c->RandomTimer, 4.0f);
  EXPECT_LE(c->RandomTimer, 7.0f);
  ASSERT_TRUE(t.run().RunUntil([&] { return t.Count("Plane") == 1; }, 8.5));
  EXPECT_LT(c->RandomTimer, 18.1f);
  EXPECT_GE(c->RandomTimer, 13.0f);
  // Across the map and out: one drop zone on one of its two lines, so at most one box.
  ASSERT_TRUE(t.run().RunUntil([&] { return t.Count("Plane") == 0; }, 8));
  EXPECT_LE(t.Count("Box"), 1);
}

TEST(Plane, DropsAfterItsDelayOverTheZone) {
  TankRun t{Seats{4}};
  t.Release();
  std::vector<std::string> errors;
  auto plane = t.run().engine().assets().LoadPrefab("TankPlane", errors);
  GameObject* p = t.world().Instantiate(Prefab{plane}, {-6, 2.1f, 0}, Quat::Identity());
  auto* ps = p->GetComponent<PlaneScript>();
  t.run().Frames(1);
  EXPECT_GE(ps->RandomCount, 0.1f);
  EXPECT_LE(ps->RandomCount, 0.5f);
  ASSERT_TRUE(t.run().RunUntil([&] { return t.Count("Box") == 1; }, 3));
  float x = t.world().Find("Box")->transform.position().x;
  // Over the zone at x -2 after 0.1 to 0.5 s at 4 units a second.
  EXPECT_GT(x, -2 + 0.2f);
  EXPECT_LT(x, -2 + 2.4f);
  EXPECT_FALSE(ps->IsPosition);
}

TEST(Battle, TheLastTankStandingWinsAndTheOrderScores) {
  TankRun t{Seats{4, 0, 1}};
  t.Release();
  for (const char* name : {"/PlayerBlue", "/PlayerGreen", "/PlayerYellow"}) {
    t.Base(name)->DestroyTank();
    t.run().Frames(2);
  }
  auto* c = t.controller();
  EXPECT_TRUE(c->IsGameOver);
  EXPECT_EQ(c->ShownWinners(), std::vector<std::string>{"PlayerRed"});
  EXPECT_FALSE(t.Base("/PlayerRed")->IsSMove);
  auto& st = t.run().store();
  EXPECT_EQ(st.GetInt("RedNewCount"), 3);
  EXPECT_EQ(st.GetInt("BlueNewCount"), 0);
  EXPECT_EQ(st.GetInt("GreenNewCount"), 1);
  EXPECT_EQ(st.GetInt("YellowNewCount"), 2);
  t.run().Seconds(3.1);
  EXPECT_EQ(t.run().engine().scenes().activeName(), "TournamentScene");
}

TEST(Battle, TheLastTwoGoingInOneFrameIsATieAndNoPlaneComesAfterTheEnd) {
  TankRun t{Seats{2, 0, 1}};
  t.run().store().SetInt("GreenNewCount", 2);
  t.Release();
  t.Base("/PlayerRed")->DestroyTank();
  t.Base("/PlayerBlue")->DestroyTank();
  t.run().Frames(2);
  auto* c = t.controller();
  EXPECT_TRUE(c->DrawShown());
  EXPECT_TRUE(c->ShownWinners().empty());
  for (const char* k : kNewCountKeys) EXPECT_EQ(t.run().store().GetInt(k), 0) << k;
  t.run().Seconds(2.5);
  EXPECT_EQ(t.Count("Plane"), 0);
}

}  // namespace
}  // namespace pg
