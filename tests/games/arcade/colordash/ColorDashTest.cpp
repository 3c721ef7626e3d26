/*
 * Checks the colour match: painting tiles, cashing them in at a box, stunning rivals, the clock
 * with its winners, and the bots' choice of box. Most contacts are made by calling a walker's
 * trigger handler directly, so their order is exact and does not hang on physics. A tile's name
 * records who painted it last, and tests both read and rewrite that name to set up a score. Tests
 * that need the match under way let 1.3 seconds pass first.
 */
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arcade/colordash/colordash.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;

class ColorDash : public ::testing::Test {
 protected:
  // Must run before the other helpers, as it loads the scene and sets `match`. A failed ASSERT
  // leaves only this function, not the test that called it.
  void Open(int players, int cups = 0) {
    run.store().SetInt(keys::PlayerNumers, players);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("ColorDash"));
    run.Frames(1);
    match = MatchController::Current<ColorGameController>();
    ASSERT_NE(match, nullptr);
  }
  // Finds people's walkers only; the bots sit under /Bots and are looked up there.
  GameObject& Walker(const std::string& seat) { return *run.Find("/Walkers/Player" + seat); }
  ColorPlayer& W(const std::string& seat) { return *Walker(seat).GetComponent<ColorPlayer>(); }
  // Tiles change their names as they are painted: found by place under their parent.
  GameObject& Tile(int i) { return run.Find("/Tiles")->transform.GetChild(i)->gameObject(); }
  // A box of the match's own kind, spawned on a free point as the clock would.
  GameObject& Spawn(const Prefab& kind) {
    GameObject* box = match->SpawnOnFreePoint(kind, nullptr);
    EXPECT_NE(box, nullptr);
    return *box;
  }
  // Runs the contact at once, without a physics step, so two touches in a row fall within the same
  // step.
  void Touch(ColorPlayer& w, GameObject& o) { w.OnTriggerEnter2D(*o.GetComponent<Collider2D>()); }
  // Searches by tag because the tag stays the same while painting changes the name.
  int Count(const std::string& name) {
    int n = 0;
    for (GameObject* t : run.world().FindGameObjectsWithTag("ColorBlock")) n += t->name == name;
    return n;
  }

  pgtest::GameRun run{5};
  ColorGameController* match = nullptr;
};

TEST_F(ColorDash, PaintingTakesTheColourAndTheLastPainterOwnsTheTile) {
  Open(4);
  for (int t : {0, 1, 2}) Touch(W("Red"), Tile(t));
  Touch(W("Blue"), Tile(1));
  EXPECT_EQ(Tile(0).name, "RedBlock");
  EXPECT_EQ(Tile(1).name, "BlueBlock");
  EXPECT_EQ(Tile(1).GetComponent<ArtRenderer>()->tint, W("Blue").MyColor);

  // Counted, not assumed to be 2, so a tile that Red painted by real contact in the opening frame
  // would be included.
  int red = Count("RedBlock");
  GameObject& box = Spawn(match->ColorBox);
  Touch(W("Red"), box);
  EXPECT_EQ(match->ColorCount[0], red);
  EXPECT_EQ(Count("RedBlock"), 0);
  EXPECT_EQ(Tile(0).name, "colorBlock");
  EXPECT_EQ(Tile(0).GetComponent<ArtRenderer>()->tint, W("Red").BlockColor);
  EXPECT_EQ(Tile(1).name, "BlueBlock");  // repainted tiles count for their last painter only
  // Cashed tiles can be painted again.
  Touch(W("Green"), Tile(0));
  EXPECT_EQ(Tile(0).name, "GreenBlock");
}

// A window keeps steady layers in one texture; a tile that changes coat comes as a fresh layer, so
// it settles back as soon as a new one would, however often it was repainted.
TEST_F(ColorDash, EachCoatOfATileIsOneLayerOfItsOwn) {
  Open(4);
  GameObject& tile = Tile(0);
  const auto* art = tile.GetComponent<ArtRenderer>();
  auto layers = [&] {
    DrawList list;
    run.engine().ui().Draw(run.world(), list, 1280, 720, float(Time::time));
    std::vector<uint64_t> ids;
    // The low 56 bits of a layer's id hold the address of its renderer, so masking the top 8 finds
    // this tile's layers whatever coat they show.
    for (const DrawList::Layer& l : list.Layers())
      if ((l.id & ((uint64_t(1) << 56) - 1)) == reinterpret_cast<uintptr_t>(art)) ids.push_back(l.id);
    return ids;
  };
  std::vector<uint64_t> seen = layers();
  ASSERT_EQ(seen.size(), 1u);
  for (const char* seat : {"Red", "Blue", "Red"}) {
    Touch(W(seat), tile);
    run.Seconds(1);  // the fresh coat has settled
    std::vector<uint64_t> now = layers();
    ASSERT_EQ(now.size(), 1u) << seat;
    EXPECT_NE(now[0], seen.back()) << seat;
    seen.push_back(now[0]);
  }
  // Entry 0 is the bare tile, 1 Red, 2 Blue and 3 Red again, so the id depends on the coat and not
  // on the number of repaints.
  EXPECT_EQ(seen[1], seen[3]);  // the same coat again: the same layer
}

TEST_F(ColorDash, CashingWithoutTilesScoresZeroAndStillPopsUp) {
  Open(4);
  for (GameObject* t : run.world().FindGameObjectsWithTag("ColorBlock")) t->name = "colorBlock";
  GameObject& box = Spawn(match->ColorBox);
  // The box carries the name of its spawn point. It is copied now because the box may be gone once
  // taken.
  std::string point = box.name;
  // Read after the spawn has used up a point, so one more at the end means that the point came
  // back once, despite two touches.
  size_t free = match->Points.size();
  Touch(W("Yellow"), box);
  Touch(W("Green"), box);  // the same step: the box is already taken
  run.Frames(1);
  EXPECT_EQ(match->ColorCount, (std::array<int, 4>{0, 0, 0, 0}));
  GameObject* popup = run.world().Find("Popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform.Find("Text")->gameObject().GetComponent<ArtRenderer>()->text, "+0");
  EXPECT_EQ(match->Points.size(), free + 1);
  EXPECT_EQ(match->Points.back()->name, point);
  EXPECT_EQ(match->ColorBoxCount, 0);
}

TEST_F(ColorDash, NoFreePointSpawnsNothingButTheCountRisesUntilFull) {
  Open(4);
  run.Seconds(1.3);
  match->Points.clear();
  size_t boxes = run.world().FindGameObjectsWithTag("Rocket").size();
  // Long enough for both counts to reach their limits, 3 and 2, though no box appears.
  run.Seconds(20);
  EXPECT_EQ(run.world().FindGameObjectsWithTag("Rocket").size(), boxes);
  EXPECT_EQ(match->RocketBoxCount, 3);
  EXPECT_EQ(match->ColorBoxCount, 2);
  // A box handed back frees both its count and its point.
  match->BoxGone(true, "Spawn4");
  EXPECT_EQ(match->RocketBoxCount, 2);
  ASSERT_EQ(match->Points.size(), 1u);
  // Handing back the same point twice must not list it twice, or two boxes could share one spot.
  match->BoxGone(true, "Spawn4");
  EXPECT_EQ(match->Points.size(), 1u);  // never twice
}

TEST_F(ColorDash, ARocketBoxStunsTheOthersForThreeSecondsNeverItsLauncher) {
  Open(4);
  run.Seconds(1.3);
  // Blue stands right next to Red; Green is far off.
  Walker("Blue").GetComponent<Rigidbody2D>()->MovePosition(Walker("Red").transform.position().xy() + Vec2{1.2f, 0});
  GameObject& box = Spawn(match->RocketBox);
  Touch(W("Red"), box);
  // Half a second in, the stun is on; three more seconds make 3.5 since the touch, past the end of
  // a three-second stun.
  run.Seconds(0.5);
  EXPECT_TRUE(W("Red").IsSMove);
  EXPECT_FALSE(W("Blue").IsSMove);
  EXPECT_TRUE(W("Blue").stunned());
  EXPECT_NE(run.world().Find("DizzyStars"), nullptr);
  run.Seconds(3);
  EXPECT_TRUE(W("Blue").IsSMove);
}

TEST_F(ColorDash, AStunThatOutlastsTheClockLeavesTheWalkerFrozen) {
  Open(4);
  run.Seconds(1.3);
  // The stun starts 59.8 seconds in and would end near 62.8, but the match is over by about 61.3,
  // so the walker must not be set free afterwards.
  run.Seconds(58.5);
  W("Red").MoveOff();
  run.Seconds(4);
  ASSERT_TRUE(match->IsGameOver);
  EXPECT_FALSE(W("Red").IsSMove);
}

TEST_F(ColorDash, TheMinuteEndsAtItsClockWithTheTopScoresWinning) {
  // Places are worth 3, 2, 1 and 0, and a shared place pays each holder in full and uses up the
  // next: 5, 5, 1, 0 gives 3, 3, 1, 0. A draw writes zeros even with cups off, while a single
  // match with a winner writes nothing.
  struct Case {
    const char* name;
    std::array<int, 4> scores;
    int cups;
    std::vector<std::string> winners;
    bool draw;
    std::array<int, 4> points;  // -1: key never written
  } cases[] = {
      {"all zero: a draw, the keys zeroed outside a tournament too", {0, 0, 0, 0}, 0, {}, true, {0, 0, 0, 0}},
      {"a shared best score", {5, 5, 1, 0}, 1, {"PlayerRed", "PlayerBlue"}, false, {3, 3, 1, 0}},
      {"a shared second place", {9, 2, 2, 0}, 1, {"PlayerRed"}, false, {3, 2, 2, 0}},
      {"single match writes nothing", {1, 4, 2, 3}, 0, {"PlayerBlue"}, false, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case keeps a key written by one from being read in the next.
    pgtest::GameRun fresh{7};
    fresh.store().SetInt(keys::PlayerNumers, 4);
    fresh.store().SetInt(keys::IsCups, c.cups);
    ASSERT_TRUE(fresh.Open("ColorDash"));
    fresh.Frames(1);
    auto* m = MatchController::Current<ColorGameController>();
    // Nobody may cash in by accident while the clock runs.
    for (GameObject* t : fresh.world().FindGameObjectsWithTag("ColorBlock")) t->SetActive(false);
    fresh.Seconds(1.3);
    // Set once the match is under way and with the tiles switched off, so these scores last until
    // the end.
    m->ColorCount = c.scores;
    // At 61.1 seconds in all the match still runs, and 0.2 later it is over, which pins the end to
    // a narrow window.
    fresh.Seconds(59.8);
    EXPECT_FALSE(m->IsGameOver);
    fresh.Seconds(0.2);
    EXPECT_TRUE(m->IsGameOver);
    EXPECT_EQ(m->ShownWinners(), c.winners);
    EXPECT_EQ(m->DrawShown(), c.draw);
    for (int s = 0; s < kSeats; ++s)
      EXPECT_EQ(fresh.store().HasKey(kNewCountKeys[size_t(s)]) ? fresh.store().GetInt(kNewCountKeys[size_t(s)]) : -1,
                c.points[size_t(s)])
          << "seat " << s;
  }
}

TEST_F(ColorDash, BotsWithAFewTilesSkipColourBoxesButTakeRocketBoxes) {
  Open(1);
  run.Seconds(1.3);
  ColorPlayer& bot = *run.Find("/Bots/PlayerBlue")->GetComponent<ColorPlayer>();
  for (GameObject* t : run.world().FindGameObjectsWithTag("ColorBlock")) t->name = "colorBlock";
  Spawn(match->ColorBox);
  // Gives the bot time to look for a box again; owning no tile, it must still turn this one down.
  run.Frames(40);
  EXPECT_EQ(bot.BoxWorthTaking(), nullptr);
  // Every tile now counts as Blue's, so the same kind of box becomes worth the walk.
  for (GameObject* t : run.world().FindGameObjectsWithTag("ColorBlock")) t->name = "BlueBlock";
  run.Seconds(0.6);
  ASSERT_NE(bot.BoxWorthTaking(), nullptr);
  EXPECT_TRUE(bot.BoxWorthTaking()->CompareTag("Finish"));
}

}  // namespace
}  // namespace pg
