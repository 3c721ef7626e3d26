// The bomber: the drop order and the shrinking fuses, blasts that kill (standing figures too), the
// tie when the last two go together, the trap plate, and the bots' walk to a safe spot.
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/combat/bomber/bomber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pg {
namespace {
using namespace eng;

// Each test calls Open first: match stays null until then. The fixture's run is seeded with 21, so
// the shuffle and other draws from it start from the same point each time.
class Bomber : public ::testing::Test {
 protected:
  // Opens the match; `quiet` keeps the drop routine from dropping anything by itself.
  void Open(int players, int needBot = 0, int cups = 0, bool quiet = true) {
    // The player count, bot need and cup flag go into the store before the scene opens, so the
    // match finds them there as it starts.
    run.store().SetInt(keys::PlayerNumers, players);
    run.store().SetInt(keys::NeedBot, needBot);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("BomberGame"));
    run.Frames(1);
    match = MatchController::Current<BombGameController>();
    ASSERT_NE(match, nullptr);
    // Set after the first frame, this wait is far longer than a test runs. Tests then call
    // DropStep themselves and decide when a group falls.
    if (quiet) match->startWait = 1e5f;
  }
  // Looks the figure up afresh on each call, so a null result is how a test sees that it was
  // removed.
  GameObject* Figure(const std::string& seat) { return run.Find("/Figures/Player" + seat); }
  GameObject* Bot(const std::string& seat) { return run.Find("/Bots/Player" + seat); }
  void Place(GameObject* o, Vec2 at) { o->GetComponent<Rigidbody2D>()->MovePosition(at); }
  // The blast a bomb leaves, as the groups name it.
  Prefab BlastPrefab() {
    // The blast prefab is reachable only through a bomb, so an opening group is created, the
    // prefab copied out, and the group destroyed before it can tick.
    GameObject* group = run.world().Instantiate(match->hazard0, {}, Quat::Identity());
    Prefab p = group->GetComponentInChildren<HazardAnimationScript>()->ExplosionPrefab;
    run.world().Destroy(group);
    return p;
  }
  int Plays(const char* clip) {
    int n = 0;
    for (const PlayRecord& p : run.engine().audio().Played()) n += p.clip == clip;
    return n;
  }

  pgtest::GameRun run{21};
  BombGameController* match = nullptr;
};

TEST_F(Bomber, TheOpeningGroupComesFirstThenTheShuffledOnesOverAndOver) {
  Open(4);
  run.Seconds(1.3);
  ASSERT_TRUE(match->IsStart);
  // The shuffle is a reordering of the other groups.
  auto names = [](const std::vector<Prefab>& list) {
    // Descriptor addresses in a multiset compare the lists regardless of order, yet still catch a
    // group that was lost or doubled.
    std::multiset<const void*> out;
    for (const Prefab& p : list) out.insert(p.desc.get());
    return out;
  };
  ASSERT_EQ(names(match->someList), names(match->Hazards));
  const size_t n = match->someList.size();
  std::vector<std::string> dropped;
  std::vector<float> fuses;
  // One opening drop, two full rounds of the shuffled list and one more. With five groups that
  // makes 12 drops, and the last wraps round to the first entry again.
  for (size_t k = 0; k < 2 * n + 2; ++k) {
    HazardGroupScript* g = match->DropStep();
    ASSERT_NE(g, nullptr);
    dropped.push_back(g->gameObject().name);
    fuses.push_back(g->MyLifeTime);
    run.world().Destroy(&g->gameObject());
  }
  run.Frames(1);
  auto nameOf = [&](const Prefab& p) {
    GameObject* o = run.world().Instantiate(p, {}, Quat::Identity());
    std::string s = o->name;
    run.world().Destroy(o);
    return s;
  };
  EXPECT_EQ(dropped[0], nameOf(match->hazard0));
  for (size_t k = 1; k < dropped.size(); ++k)
    EXPECT_EQ(dropped[k], nameOf(match->someList[(k - 1) % n])) << "drop " << k;
  // The fuse loses 0.15 s per drop: 2.85 for the first, 2.70 for the second, 1.35 for the
  // eleventh.
  for (size_t k = 0; k < fuses.size(); ++k) EXPECT_NEAR(fuses[k], 2.85f - 0.15f * float(k), 1e-4f) << k;

  match->HazartCount = -3;  // out of order: reset, nothing this time
  EXPECT_EQ(match->DropStep(), nullptr);
  EXPECT_EQ(match->HazartCount, 0);
}

TEST_F(Bomber, AGroupWarnsThenEveryBombBlowsUpWithinItsFuseAndTheGroupGoes) {
  Open(4);
  run.Seconds(1.3);
  run.engine().audio().ClearPlayed();
  HazardGroupScript* g = match->DropStep();
  ASSERT_NE(g, nullptr);
  const float L = g->MyLifeTime;
  const size_t bombs = g->Hazard.size();
  ASSERT_GT(bombs, 0u);
  // The Ref turns false once the group is destroyed, where a raw pointer would dangle.
  Ref<GameObject> group(&g->gameObject());
  // For a first fuse of 2.85 s the checks fall at 1.90 s (hissing, no blast yet), 3.10 s (all
  // blown, group still there) and 3.45 s (group gone).
  run.Seconds(L - 1 + 0.05);
  EXPECT_EQ(Plays("Bomber.Hiss"), int(bombs)) << "one hiss per bomb";
  EXPECT_TRUE(run.world().FindGameObjectsWithTag("Box").empty());
  run.Seconds(0.95 + 0.25);
  EXPECT_EQ(Plays("Bomber.Boom"), int(bombs));
  ASSERT_TRUE(group) << "the group lingers";
  EXPECT_EQ(group->GetComponentInChildren<HazardAnimationScript>(), nullptr) << "every bomb went off";
  run.Seconds(0.35);
  EXPECT_FALSE(group);
}

TEST_F(Bomber, ASpentFuseStillGoesOffBeforeItsGroupIsRemoved) {
  Open(4, 0, 0, false);
  match->startWait = 0;
  match->spawnWait = -3;  // as very late in a long match
  // The match's own routine must make this drop, since quiet is off; the count rising above zero
  // shows that it has.
  ASSERT_TRUE(run.RunUntil([&] { return match->HazartCount > 0; }, 3));
  run.Frames(2);
  EXPECT_FALSE(run.world().FindGameObjectsWithTag("Box").empty()) << "the bombs blew up at once";
}

TEST_F(Bomber, ABlastKillsAStandingFigureWhichLeavesItsDeadLookAndReportsOut) {
  Open(4);
  run.Seconds(3);  // long enough for the standing bodies to fall asleep
  Prefab blast = BlastPrefab();
  // The blast is created directly on the figure, so no bomb or fuse takes part.
  run.world().Instantiate(blast, Figure("Red")->transform.position(), Quat::Identity());
  run.Frames(3);
  EXPECT_EQ(Figure("Red"), nullptr);
  EXPECT_EQ(match->Names, std::vector<std::string>{"PlayerRed"});
  GameObject* dead = run.world().Find("Dead");
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->GetComponent<ArtRenderer>()->tint, SeatColors::Red());
  EXPECT_EQ(match->ListNumber, 3);
}

TEST_F(Bomber, TheLastTwoBlownUpTogetherIsATieWithEveryPointZero) {
  Open(2, 0, 1);
  run.Seconds(1.5);
  Place(Figure("Red"), {-0.3f, 0});
  // The two stand 0.3 either side of the origin, so one blast there reaches both within the same
  // few frames.
  Place(Figure("Blue"), {0.3f, 0});
  run.Seconds(1);
  run.world().Instantiate(BlastPrefab(), {0, 0, 0}, Quat::Identity());
  run.Frames(4);
  EXPECT_TRUE(match->IsGameOver);
  EXPECT_TRUE(match->DrawShown());
  EXPECT_TRUE(match->ShownWinners().empty());
  for (int s = 0; s < kSeats; ++s) EXPECT_EQ(run.store().GetInt(kNewCountKeys[size_t(s)]), 0) << s;
}

TEST_F(Bomber, AStepOnThePlateSetsTheBoulderRollingOnce) {
  Open(4);
  run.Seconds(1.3);
  auto& plate = *run.Find("/Plate")->GetComponent<HazardTrigger>();
  auto& boulder = *run.Find("/Boulder")->GetComponent<MoveOnPathScript>();
  EXPECT_FALSE(boulder.IsMove);
  Place(Figure("Green"), plate.transform().position().xy());
  run.Frames(3);
  EXPECT_TRUE(plate.ChackPlayer);
  EXPECT_TRUE(boulder.IsMove);
  Vec2 from = boulder.transform().position().xy();
  run.Seconds(1);
  EXPECT_GT(boulder.transform().position().x, from.x + 2);
}

TEST_F(Bomber, ABotStandsStillWithNothingSensedAndWalksToTheNearestSafeSpotOnceAGroupIsDown) {
  Open(1);
  run.Seconds(1.3);
  GameObject* blue = Bot("Blue");
  ASSERT_TRUE(blue && blue->activeInHierarchy());
  Vec2 at = blue->transform.position().xy();
  float facing = blue->transform.angleZ();
  run.Seconds(2);
  auto& bot = *blue->GetComponent<BombPlayer>();
  EXPECT_EQ(bot.Puck.get(), nullptr);
  EXPECT_LT(Vec2::Distance(blue->transform.position().xy(), at), 0.01f);
  EXPECT_NEAR(blue->transform.angleZ(), facing, 0.01f);

  // The opening group covers its corner: it walks to the nearest free tile in time.
  HazardGroupScript* g = match->DropStep();
  ASSERT_NE(g, nullptr);
  run.Frames(2);
  ASSERT_NE(bot.Puck.get(), nullptr);
  Vec2 spot = bot.Puck->transform.position().xy();
  float nearest = 1e9f;
  // Distances are compared, not objects, so two equally near tiles cannot fail the test.
  for (GameObject* s : run.world().FindGameObjectsWithTag("Safe"))
    nearest = std::min(nearest, Vec2::Distance(s->transform.position().xy(), at));
  EXPECT_NEAR(Vec2::Distance(spot, at), nearest, 1e-3f);
  // The fuse is 2.85 s, so this stops just before it is spent, while g still exists to be read.
  run.Seconds(g->MyLifeTime - 0.1);
  EXPECT_LT(Vec2::Distance(blue->transform.position().xy(), spot), 0.45f);
  run.Seconds(1);
  // Bot is looked up first because the reference would dangle if the figure had been removed; the
  // && then skips dead().
  EXPECT_TRUE(Bot("Blue") && !bot.dead()) << "it lives through the group";
}

}  // namespace
}  // namespace pg
