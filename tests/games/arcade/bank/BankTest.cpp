/*
 * Plays the BankGame scene frame by frame and follows a money bag: it appears at a free spawn
 * point, is carried into a home for a point, or is lost when a car hits its carrier. StreetRun
 * supplies the walkers, homes, cars and match, while the tests read the spawner, the hit
 * controllers and the log of played sounds. SetUp stops the traffic before the release, so a test
 * that needs a car brings its own and waits for the hit. The last two tests turn to the bag's
 * drawing layers and the match clock.
 */
#include "games/arcade/chicken/StreetFixture.h"

#include "games/arcade/bank/bank.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pg {
namespace {
using namespace eng;
using streettest::StreetRun;

class Bank : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(r.ok());
    r.StopTraffic();
    r.Release();
  }
  MoneySpawner& Spawner() { return *r.world().FindObjectOfType<MoneySpawner>(); }
  HitController& Hits(int seat) {
    return *r.W(seat).HitControllerObject->GetComponent<HitController>();
  }
  GameObject& Knocked(int seat) { return *Hits(seat).StickmanPrefab.get(); }
  // Counts from the last ClearPlayed() on, so a test clears the log first when earlier sounds must
  // not count.
  int Plays(std::string_view clip) {
    int n = 0;
    for (auto& p : r.run().engine().audio().Played()) n += p.clip == clip;
    return n;
  }
  void Freeze() {
    for (int s = 0; s < kSeats; ++s) r.W(s).IsSMove = false;
  }
  // Drives a car over the seat's walker, along the lane it stands in.
  void RunOver(int seat) {
    GameObject& w = *r.Walker(seat);
    Vec2 at = w.transform.position().xy();
    // The car starts 1.3 to the left at the walker's own height and needs some frames to arrive,
    // so callers run until the walker goes inactive.
    r.Car("BankSedan", at + Vec2{-1.3f, 0}, -90)->GetComponent<StreetCarScript>()->Speed = 3;
  }

  StreetRun r{"BankGame", 4, 0};
};

TEST_F(Bank, NoMoreThanFourBagsAndTheUntakenOnesStay) {
  Freeze();
  std::vector<std::string> first;
  for (int i = 0; i < 12 * 60; ++i) {
    r.run().Frames(1);
    ASSERT_LE(r.Count("Chikken"), 4);
    // i starts at 0, so the names are taken after 241 frames and compared with those left after
    // all 720.
    if (i == 4 * 60)
      for (GameObject* b : r.world().FindGameObjectsWithTag("Chikken")) first.push_back(b->name);
  }
  EXPECT_EQ(r.Count("Chikken"), 4);
  EXPECT_EQ(Spawner().SpawnCount, 4);
  // Points holds the spawn points still free, so four bags leave it four short.
  EXPECT_EQ(Spawner().Points.size(), Spawner().SpawnPoints.size() - 4);
  std::vector<std::string> now;
  for (GameObject* b : r.world().FindGameObjectsWithTag("Chikken")) now.push_back(b->name);
  std::sort(first.begin(), first.end());
  std::sort(now.begin(), now.end());
  EXPECT_EQ(first, now);  // the same four bags, named after their spawn points
}

TEST_F(Bank, ABagTakenFreesItsPointAndANewOneFollows) {
  r.run().Seconds(3);
  ASSERT_EQ(Spawner().SpawnCount, 4);
  r.PickUp(0);
  ASSERT_TRUE(r.W(0).IsHaveChikken);
  // The point is free from the pick-up on, not from the delivery: the count drops from 4 to 3
  // while the bag is still carried.
  EXPECT_EQ(Spawner().SpawnCount, 3);
  EXPECT_EQ(Spawner().Points.size(), Spawner().SpawnPoints.size() - 3);
  EXPECT_NE(r.world().Find("Spark"), nullptr);
  r.run().Seconds(0.8);
  EXPECT_EQ(Spawner().SpawnCount, 4);
  EXPECT_EQ(r.Count("Chikken"), 4);
}

TEST_F(Bank, ABagCarriedIntoAnyHomeScoresForThatHomesSeat) {
  r.PickUp(1);
  // Seat 1 carries but enters home 3, so the 1 belongs at index 3 and seat 1 stays at 0.
  StreetRun::Place(*r.Walker(1), r.Home(3).transform.position().xy());
  r.run().Frames(3);
  EXPECT_FALSE(r.W(1).IsHaveChikken);
  EXPECT_EQ(r.match().ColorCount, (std::array<int, kSeats>{0, 0, 0, 1}));
  EXPECT_EQ(r.Home(3).GetComponent<AddMoneyCountScript>()->Delivered, 1);
  EXPECT_EQ(Plays("Bank.Cash"), 1);
}

TEST_F(Bank, ACarKnocksTheBagAwayForGoodAndTheRobberDownForASecondAndAHalf) {
  r.PickUp(2);
  GameObject& walker = *r.Walker(2);
  StreetRun::Place(walker, {-2, 2.05f});
  r.run().Frames(2);
  const Vec2 at = walker.transform.position().xy();
  const size_t freePoints = Spawner().Points.size();
  r.run().engine().audio().ClearPlayed();
  RunOver(2);
  ASSERT_TRUE(r.run().RunUntil([&] { return !walker.activeSelf(); }, 1.0));
  const double downAt = Time::time;
  EXPECT_FALSE(r.W(2).IsHaveChikken);
  EXPECT_EQ(r.W(2).LoadsLost, 1);
  // A hit on a carrier plays Crash; Thump is for an empty-handed walker, as in the next test.
  EXPECT_EQ(Plays("Bank.Crash"), 1);
  EXPECT_EQ(Plays("Bank.Thump"), 0);
  EXPECT_TRUE(Knocked(2).activeSelf());
  EXPECT_LT(Vec2::Distance(Knocked(2).transform.position().xy(), at), 0.6f);
  EXPECT_EQ(Spawner().Points.size(), freePoints);  // the point went back at the pick-up, not now
  r.run().Frames(1);
  EXPECT_EQ(int(r.world().FindObjectsOfType<MyMoneyScript>().size()), 0);
  // Back where it fell, 1.5 s later, with empty hands.
  ASSERT_TRUE(r.run().RunUntil([&] { return walker.activeSelf(); }, 2.0));
  EXPECT_NEAR(Time::time - downAt, 1.5, 0.05);
  EXPECT_FALSE(Knocked(2).activeSelf());
  EXPECT_FALSE(r.W(2).IsHaveChikken);
}

TEST_F(Bank, NoSecondKnockDownWhileDown) {
  GameObject& walker = *r.Walker(0);
  StreetRun::Place(walker, {2, -2.05f});
  r.run().Frames(2);
  r.run().engine().audio().ClearPlayed();
  RunOver(0);
  ASSERT_TRUE(r.run().RunUntil([&] { return !walker.activeSelf(); }, 1.0));
  const double downAt = Time::time;
  EXPECT_EQ(Plays("Bank.Thump"), 1);
  // More cars over the figure, and a late call: the knock-down neither repeats nor grows longer.
  RunOver(0);
  // Half a second into the 1.5 s. Had the late call restarted the wait, the walker would return
  // near 2.0 s, which RunUntil still allows but the 0.05 margin rejects.
  r.run().Seconds(0.5);
  Hits(0).StickmanHit();
  EXPECT_EQ(Plays("Bank.Thump"), 1);
  ASSERT_TRUE(r.run().RunUntil([&] { return walker.activeSelf(); }, 2.0));
  EXPECT_NEAR(Time::time - downAt, 1.5, 0.05);
}

// A window keeps a still layer in a texture: a bag on the floor holds still while its glint comes
// and goes in a layer of its own.
TEST_F(Bank, AFloorBagHoldsStillWhileItsGlintComesAndGoes) {
  auto draw = [](float time) {
    DrawList list;
    Painter p(list, Affine2::Translate(500, 300) * Affine2::Scale(60, -60));
    p.SetLayerId(0x1000);
    ArtParams a;
    a.size = {0.6f, 0.6f};
    a.clipTime = 1;  // landed
    a.time = time;
    ArtRegistry::Get().Draw("Bank.Bag", p, a);
    list.MarkLayer(0x1000);
    std::vector<std::vector<SDL_Vertex>> layers;
    size_t v0 = 0;
    for (const DrawList::Layer& l : list.Layers()) {
      // vertexEnd is one past the layer's last vertex: ends of 40 and 52 would give layers of 40
      // and 12 vertices.
      layers.emplace_back(list.Vertices().begin() + ptrdiff_t(v0), list.Vertices().begin() + ptrdiff_t(l.vertexEnd));
      v0 = l.vertexEnd;
    }
    return layers;
  };
  auto same = [](const std::vector<SDL_Vertex>& x, const std::vector<SDL_Vertex>& y) {
    // Equal sizes are checked first, so memcmp stays inside both arrays.
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(SDL_Vertex)) == 0;
  };
  auto dull = draw(1.0f), glinting = draw(1.5f), later = draw(1.55f);
  ASSERT_EQ(dull.size(), 1u);
  ASSERT_EQ(glinting.size(), 2u);
  ASSERT_EQ(later.size(), 2u);
  EXPECT_TRUE(same(dull[0], glinting[0]));
  EXPECT_TRUE(same(glinting[0], later[0]));
  EXPECT_FALSE(same(glinting[1], later[1]));  // the glint itself moves on
}

TEST(BankClock, TheMatchRunsEightyFiveSecondsWhateverTheScores) {
  StreetRun r("BankGame", 2, 1);
  ASSERT_TRUE(r.ok());
  auto& m = r.match();
  // The clock still shows the full 85 s here. The waits below add up to 85.8 s, not yet over, and
  // 86.8 s, over, so the end lies between them.
  r.run().Seconds(1.19);
  for (auto& t : m.TimerText) EXPECT_EQ(t->text, "01:25");
  r.run().Seconds(0.11);
  m.ColorCount = {25, 0, 0, 0};
  r.run().Seconds(84.5);
  EXPECT_FALSE(m.IsGameOver);
  r.run().Seconds(1);
  EXPECT_TRUE(m.IsGameOver);
  EXPECT_EQ(m.ShownWinners(), std::vector<std::string>{"PlayerRed"});
}

}  // namespace
}  // namespace pg
