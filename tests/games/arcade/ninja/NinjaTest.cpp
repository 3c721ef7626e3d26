/*
 * Plays the Ninja scene in simulated time and checks how fighters take damage, drop out, wake,
 * grab boxes and finish a match. Open writes the settings to the store before it opens the scene,
 * runs one frame and keeps the controller in match, so it has to come before the helpers that look
 * up fighters. From there a test either lets time pass through run or calls a component's
 * collision or trigger callback directly, which makes the moment and speed of a hit exact.
 */
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arcade/ninja/ninja.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pg {
namespace {
using namespace eng;

class Ninja : public ::testing::Test {
 protected:
  // ASSERT macros need a function that returns void, and a failed one leaves Open but not the test
  // that called it.
  void Open(int players, int bots = 0, int cups = 0) {
    run.store().SetInt(keys::PlayerNumers, players);
    run.store().SetInt(keys::NeedBot, bots);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("Ninja"));
    run.Frames(1);
    match = MatchController::Current<NinjaGameController>();
    ASSERT_NE(match, nullptr);
  }
  // Gives null once the fighter is destroyed, which the elimination test relies on. Script
  // dereferences the result, so its seat must still be alive. The lookup is under /Fighters,
  // whereas bots sit under /Bots.
  GameObject* Fighter(const std::string& seat) { return run.Find("/Fighters/Player" + seat); }
  NinjaScript& Script(const std::string& seat) { return *Fighter(seat)->GetComponent<NinjaScript>(); }
  // `other` strikes the fighter's part at `speed`.
  void Strike(const std::string& seat, const std::string& part, GameObject& other, float speed = 10) {
    GameObject* p = run.Find("/Fighters/Player" + seat + "/" + part);
    Collision2D c;
    c.gameObject = &other;
    c.collider = other.GetComponent<Collider2D>();
    c.rigidbody = other.GetComponent<Rigidbody2D>();
    // The contact lies 0.1 to the right of the part with its normal pointing left. The relative
    // velocity runs along x alone, so for the positive speeds used here its length is exactly
    // speed.
    c.contacts.push_back({p->transform.position().xy() + Vec2{0.1f, 0}, {-1, 0}});
    c.relativeVelocity = {speed, 0};
    p->GetComponent<PartScript>()->OnCollisionEnter2D(c);
  }
  int Count(const std::string& tag) { return int(run.world().FindGameObjectsWithTag(tag).size()); }

  pgtest::GameRun run{5};
  NinjaGameController* match = nullptr;
};

TEST_F(Ninja, AnotherSeatsWeaponTakesThePartsDamageAndAHazardThreeTimesIt) {
  Open(4);
  GameObject& blueKatana = *run.Find("/Fighters/PlayerBlue/Katana");
  GameObject& redKatana = *run.Find("/Fighters/PlayerRed/Katana");
  GameObject& redLeg = *run.Find("/Fighters/PlayerRed/LegL");
  GameObject& mace = *run.Find("/Hazards/MaceL");
  GameObject& wall = *run.Find("/Walls/Left");
  ASSERT_EQ(blueKatana.tag, "BlueTeamWeapon");
  PartScript& torso = *run.Find("/Fighters/PlayerRed/Torso")->GetComponent<PartScript>();
  const float d = torso.Damage;
  struct Case {
    const char* name;
    GameObject* other;
    float speed;
    float lost;
  } cases[] = {
      {"another seat's weapon", &blueKatana, 10, d},
      {"a hazard", &mace, 10, 3 * d},
      {"its own weapon", &redKatana, 10, 0},
      {"its own limb", &redLeg, 10, 0},
      {"a wall", &wall, 10, 0},
      {"a weapon that only brushes past", &blueKatana, torso.MinHitSpeed * 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NinjaScript& red = Script("Red");
    // Without this reset the losses would add up: the hazard case would see d + 3 * d instead of 3
    // * d.
    red.Health = 100;
    Strike("Red", "Torso", *c.other, c.speed);
    EXPECT_FLOAT_EQ(100 - red.Health, c.lost);
    EXPECT_EQ(run.Find("/Fighters/PlayerRed/Torso/White")->activeSelf(), c.lost > 0);
    // Long enough for the white flash to go out, so the next case starts with it off and a
    // harmless touch can be seen to leave it off.
    run.Seconds(0.35);
    EXPECT_FALSE(run.Find("/Fighters/PlayerRed/Torso/White")->activeSelf());
  }
}

TEST_F(Ninja, AFighterHitSeveralTimesInOneFrameExplodesOnceAndIsListedOnce) {
  Open(4, 0, 1);
  run.Seconds(1.3);
  ASSERT_TRUE(match->IsStart);
  GameObject& blueKatana = *run.Find("/Fighters/PlayerBlue/Katana");
  GameObject& greenKatana = *run.Find("/Fighters/PlayerGreen/Katana");
  // From 4, ending below -4 means losing more than 8 in all. The three strikes run with no frame
  // between them, so the fighter is still there to take the later ones.
  Script("Red").Health = 4;
  Strike("Red", "Head", blueKatana);
  Strike("Red", "Torso", greenKatana);
  Strike("Red", "LegL", blueKatana);
  EXPECT_LT(Script("Red").Health, -4);  // every hit of the frame counts
  // Removal happens as frames run, not inside the strike. Three hits must still give one entry in
  // Names and take one fighter from the four, and three left is no end.
  run.Frames(2);
  EXPECT_EQ(Fighter("Red"), nullptr);
  EXPECT_EQ(match->Names, std::vector<std::string>{"PlayerRed"});
  EXPECT_EQ(match->Players.size(), 3u);
  EXPECT_FALSE(match->IsGameOver);
}

TEST_F(Ninja, AHeadNeverSteeredDiagonallyHangsStillButCanBeHit) {
  Open(2);
  run.Seconds(1.3);
  NinjaScript& red = Script("Red");
  NinjaScript& blue = Script("Blue");
  Vec2 redAt = red.headPosition();
  Vec2 redTorso = run.Find("/Fighters/PlayerRed/Torso")->transform.position().xy();
  // A stick pushed straight up is not diagonal: Red stays asleep. Blue wakes and falls.
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 1.0f});
  run.engine().input().SetScriptedSeat(1, std::nullopt, std::pair{0.5f, -0.5f});
  run.Seconds(1);
  EXPECT_FALSE(red.isReady);
  EXPECT_TRUE(blue.isReady);
  EXPECT_NEAR((red.headPosition() - redAt).Length(), 0, 0.01f);
  EXPECT_NEAR((run.Find("/Fighters/PlayerRed/Torso")->transform.position().xy() - redTorso).Length(), 0, 0.01f);
  Strike("Red", "Head", *run.Find("/Fighters/PlayerBlue/Katana"));
  EXPECT_LT(red.Health, 100);
  // A diagonal wakes it; the stick then drags the head.
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.7f, 0.7f});
  run.Seconds(0.5);
  EXPECT_TRUE(red.isReady);
  EXPECT_GT(red.headPosition().x, redAt.x + 0.2f);
}

TEST_F(Ninja, BoxesComeEveryFewSecondsAtMostThreeAndWithNoFreePointNoneAppears) {
  for (bool noPoints : {false, true}) {
    SCOPED_TRACE(noPoints ? "no free points" : "eight free points");
    // A run of its own for each case, because boxes and used points would carry over from one to
    // the next.
    pgtest::GameRun fresh{6};
    fresh.store().SetInt(keys::PlayerNumers, 4);
    ASSERT_TRUE(fresh.Open("Ninja"));
    fresh.Frames(1);
    auto* m = MatchController::Current<NinjaGameController>();
    if (noPoints) m->Points.clear();
    // Brackets the first box: none 3.4 seconds after the 1.3 of the start, one by 3.6.
    fresh.Seconds(1.3 + 3.4);
    EXPECT_EQ(m->RocketBoxCount, 0);
    fresh.Seconds(0.2);
    EXPECT_EQ(m->RocketBoxCount, 1);
    // Fourteen seconds is time for four more boxes, yet the count stops at 3. It climbs even when
    // there is no point to put a box on, so objects are counted separately: 3 boxes leave 5 of the
    // 8 points, or none at all.
    fresh.Seconds(3.5 * 4);
    EXPECT_EQ(m->RocketBoxCount, 3);
    EXPECT_EQ(int(fresh.world().FindGameObjectsWithTag("Box").size()), noPoints ? 0 : 3);
    EXPECT_EQ(m->Points.size(), noPoints ? 0u : 5u);
  }
}

TEST_F(Ninja, AGrabbedBoxThrowsTheGrabbersStarsAndHandsItsPointBack) {
  Open(4);
  run.Seconds(1.3 + 3.6);
  ASSERT_EQ(match->RocketBoxCount, 1);
  GameObject* box = run.world().FindGameObjectsWithTag("Box").front();
  // The box carries the name of the point it took. The name is copied now because the box is gone
  // two frames after the grab.
  std::string point = box->name;
  ASSERT_EQ(match->Points.size(), 7u);
  run.Find("/Fighters/PlayerRed/Head")->GetComponent<ChildScript>()->OnTriggerEnter2D(*box->GetComponent<Collider2D>());
  EXPECT_EQ(match->RocketBoxCount, 0);
  EXPECT_EQ(match->Points.size(), 8u);
  EXPECT_TRUE(std::any_of(match->Points.begin(), match->Points.end(),
                          [&](const Ref<GameObject>& p) { return p.get() && p->name == point; }));
  run.Frames(2);
  EXPECT_EQ(Count("Box"), 0);
  std::vector<GameObject*> stars = run.world().FindGameObjectsWithTag("RedTeamWeapon");
  int flying = 0;
  // The tag is shared with weapons that are not thrown, so the script picks out the stars. One in
  // flight has no parent, so it does not move along with the fighter.
  for (GameObject* s : stars)
    if (s->GetComponent<ShurikanScript>()) {
      ++flying;
      EXPECT_EQ(s->transform.parent(), nullptr);
      EXPECT_GT(s->GetComponent<Rigidbody2D>()->velocity().Length(), 5);
    }
  EXPECT_GE(flying, 3);
}

TEST_F(Ninja, TheHealthBarIsEmptyAtZeroAndFullFromAHundred) {
  Open(4);
  NinjaScript& red = Script("Red");
  GameObject& bar = *red.HealthBar.get();
  const float y = bar.transform.localScale.y;
  struct Case {
    float health, width;
  } cases[] = {{150, 1}, {100, 1}, {40, 0.4f}, {0, 0}, {-30, 0}};
  // Width is health over 100, held between 0 and 1: 40 gives 0.4, 150 gives 1 and -30 gives 0. The
  // height must stay as it was.
  for (const Case& c : cases) {
    red.Health = c.health;
    red.SetHealthBar();
    EXPECT_FLOAT_EQ(bar.transform.localScale.x, c.width) << c.health;
    EXPECT_FLOAT_EQ(bar.transform.localScale.y, y);
  }
}

TEST_F(Ninja, BotsWakeAtTheStartAndFinishTheBrawlWithoutThePerson) {
  Open(1);
  run.Seconds(1.3);
  NinjaScript& blue = *run.Find("/Bots/PlayerBlue")->GetComponent<NinjaScript>();
  ASSERT_TRUE(blue.IsAiPlayer);
  EXPECT_TRUE(blue.UseGravity);
  // Red never moves: the bots finish the match between them.
  EXPECT_TRUE(run.RunUntil([&] { return match->IsGameOver; }, 200));
  // Exactly one outcome may show: a single winner and no draw, or a draw and no winner.
  EXPECT_EQ(match->ShownWinners().size() + (match->DrawShown() ? 1 : 0), 1u);
}

}  // namespace
}  // namespace pg
