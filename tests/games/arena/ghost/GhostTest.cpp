// The ghost game: who comes back as what when caught, the first catch ending a two-person match,
// the tie when the last two go together, a new ghost catching while it still swells, and the bots
// on both sides.
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arena/ghost/ghost.h"
#include "games/arcade/colordash/ColorPlayer.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;

TEST(CaughtSeatGhost, BotGhostsOnlyForSeatsBotsPlay) {
  struct Case {
    int seat, players, needBot, want;
  };
  const Case cases[] = {
      {0, 1, 0, 0},  {0, 4, 1, 0},                                // Red is always a person
      {1, 1, 0, 1},  {1, 2, 1, 0},  {1, 0, 0, 0},                 // Blue: a bot only for one person
      {2, 1, 0, 1},  {2, 2, 1, 1},  {2, 2, 0, 0}, {2, 3, 1, 0},   // Green
      {3, 1, 0, 1},  {3, 2, 1, 1},  {3, 3, 1, 1}, {3, 3, 0, 0}, {3, 4, 1, 0},
      {2, 5, 1, -1}, {3, 0, 0, -1}, {4, 1, 0, -1}, {-1, 1, 0, -1},  // no ghost
  };
  for (const Case& c : cases)
    EXPECT_EQ(CaughtSeatGhost(c.seat, c.players, c.needBot), c.want) << c.seat << " " << c.players << " " << c.needBot;
}

class Ghost : public ::testing::Test {
 protected:
  void Open(int players, int needBot = 0, int cups = 0) {
    run.store().SetInt(keys::PlayerNumers, players);
    run.store().SetInt(keys::NeedBot, needBot);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("Ghost"));
    run.Frames(1);
    match = MatchController::Current<GhostGameController>();
    ASSERT_NE(match, nullptr);
  }
  GameObject* Stickman(const std::string& seat) { return run.Find("/Stickmen/Player" + seat); }
  GameObject* Bot(const std::string& seat) { return run.Find("/Bots/Player" + seat); }
  GameObject* FirstGhost() { return run.Find("/Ghosts/Ghost"); }
  std::vector<GhostAiPlayer*> Ghosts() {
    std::vector<GhostAiPlayer*> out;
    for (GameObject* g : run.world().FindGameObjectsWithTag("Ghost"))
      if (auto* p = g->GetComponent<GhostAiPlayer>(); p && !g->destroyRequested()) out.push_back(p);
    return out;
  }
  GhostAiPlayer* GhostOf(int seat) {
    for (GhostAiPlayer* g : Ghosts())
      if (g->Seat == seat) return g;
    return nullptr;
  }
  void Place(GameObject* o, Vec2 at) { o->GetComponent<Rigidbody2D>()->MovePosition(at); }
  // The first ghost catches these stickmen in one frame, as if it had touched them all.
  void Catch(GameObject* a, GameObject* b = nullptr) {
    auto* ghost = FirstGhost()->GetComponent<GhostAiPlayer>();
    for (GameObject* s : {a, b})
      if (s) ghost->Catch(*s);
    run.Frames(1);
  }
  // Puts the first ghost on the stickman: it touches and catches it in the next steps.
  void TouchWith(GameObject* ghost, GameObject* stickman) {
    Vec2 at = stickman->transform.position().xy();
    Place(ghost, at + Vec2{0.25f, 0});
  }

  pgtest::GameRun run{7};
  GhostGameController* match = nullptr;
};

TEST_F(Ghost, TheFirstGhostComesOutAtTheReleaseAndCaughtSeatsComeBackAsTheirOwnGhosts) {
  Open(1);
  run.Seconds(1.0);
  EXPECT_FALSE(FirstGhost()->activeInHierarchy()) << "no ghost before the release";
  run.Seconds(0.3);
  ASSERT_TRUE(FirstGhost()->activeInHierarchy());
  ASSERT_TRUE(Bot("Blue") && Bot("Blue")->activeInHierarchy());
  EXPECT_FALSE(Stickman("Blue")->activeInHierarchy()) << "one person: Blue is a bot's";

  // A caught bot stickman comes back as a bot's ghost in its colour.
  Catch(Bot("Blue"));
  GhostAiPlayer* blue = GhostOf(1);
  ASSERT_NE(blue, nullptr);
  EXPECT_TRUE(blue->IsAIPlayer);
  EXPECT_EQ(blue->GetComponent<ArtRenderer>()->tint, SeatColors::Blue());
  EXPECT_EQ(match->Names, std::vector<std::string>{"PlayerBlue"});
  EXPECT_NE(run.world().Find("Dead"), nullptr) << "the caught stickman leaves its grave";

  // Red comes back as a ghost Red steers: Red's stick moves it.
  Vec2 redAt = Stickman("Red")->transform.position().xy();
  Catch(Stickman("Red"));
  GhostAiPlayer* red = GhostOf(0);
  ASSERT_NE(red, nullptr);
  EXPECT_FALSE(red->IsAIPlayer);
  EXPECT_FALSE(match->IsSeatOut(0)) << "Red plays on as a ghost: its corner keeps its stick";
  EXPECT_FALSE(match->IsSeatOut(1));
  EXPECT_LT(Vec2::Distance(red->transform().position().xy(), redAt), 1e-3f);
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{1.0f, 0.0f});
  run.Seconds(0.5);
  run.engine().input().SetScriptedSeat(0, std::nullopt, std::pair{0.0f, 0.0f});
  EXPECT_NEAR(red->transform().position().x - redAt.x, red->Speed * 0.5f, 0.15f);
  EXPECT_FALSE(match->IsGameOver) << "two bot stickmen are left";
}

TEST_F(Ghost, TwoPeopleWithoutBotsEndAtTheFirstCatchAndTheOtherSeatWins) {
  Open(2);
  run.Seconds(1.3);
  EXPECT_EQ(Bot("Green")->activeInHierarchy(), false);
  TouchWith(FirstGhost(), Stickman("Blue"));
  ASSERT_TRUE(run.RunUntil([&] { return match->IsGameOver; }, 2));
  EXPECT_EQ(match->ShownWinners(), std::vector<std::string>{"PlayerRed"});
  EXPECT_FALSE(Stickman("Red")->GetComponent<ColorPlayer>()->IsSMove) << "the survivor is frozen";
  GhostAiPlayer* blue = GhostOf(1);
  ASSERT_NE(blue, nullptr);
  EXPECT_FALSE(blue->IsAIPlayer) << "a person plays Blue";
  // The winner is not caught after the end, however the ghosts drift.
  Catch(Stickman("Red"));
  EXPECT_NE(Stickman("Red"), nullptr);
  EXPECT_EQ(match->Names, std::vector<std::string>{"PlayerBlue"});
}

TEST_F(Ghost, TheLastTwoCaughtTogetherIsATieWithEveryPointZero) {
  Open(2, 0, 1);
  for (int s = 0; s < kSeats; ++s) run.store().SetInt(kNewCountKeys[size_t(s)], 9);
  run.Seconds(1.3);
  Catch(Stickman("Red"), Stickman("Blue"));
  run.Frames(2);
  EXPECT_TRUE(match->IsGameOver);
  EXPECT_TRUE(match->DrawShown());
  EXPECT_TRUE(match->ShownWinners().empty());
  for (int s = 0; s < kSeats; ++s) EXPECT_EQ(run.store().GetInt(kNewCountKeys[size_t(s)]), 0) << s;
}

TEST_F(Ghost, ANewGhostSwellsFromNothingAndCatchesFromTheStart) {
  Open(4);
  run.Seconds(1.3);
  Catch(Stickman("Green"));
  GhostAiPlayer* green = GhostOf(2);
  ASSERT_NE(green, nullptr);
  run.Frames(1);
  EXPECT_LT(green->transform().localScale.x, 0.05f);
  // Still tiny, it catches Yellow at once.
  Place(Stickman("Yellow"), green->transform().position().xy() + Vec2{0.3f, 0});
  run.Frames(3);
  EXPECT_EQ(Stickman("Yellow"), nullptr);
  EXPECT_NE(GhostOf(3), nullptr);
  // Full size after a few seconds, half way after about one.
  run.Seconds(0.7);
  EXPECT_NEAR(green->transform().localScale.x, 0.55f, 0.12f);
  run.Seconds(6);
  EXPECT_NEAR(green->transform().localScale.x, green->NormalScale.x, 0.01f);
}

TEST_F(Ghost, BotsHuntAndFleeAndABotGhostWithNothingFoundStays) {
  Open(1);
  run.Seconds(0.6);
  // Before the release nothing moves.
  Vec2 greenAt = Bot("Green")->transform.position().xy();
  run.Seconds(0.5);
  EXPECT_LT(Vec2::Distance(Bot("Green")->transform.position().xy(), greenAt), 1e-3f);
  run.Seconds(0.15);
  ASSERT_TRUE(FirstGhost()->activeInHierarchy());
  run.Frames(2);
  auto* first = FirstGhost()->GetComponent<GhostAiPlayer>();
  ASSERT_NE(first->Puck.get(), nullptr) << "the first ghost hunts the nearest stickman";

  // A stickman with the ghost at its heels runs away from it.
  GameObject* yellow = Bot("Yellow");
  Place(yellow, {2.5f, -1});
  Place(FirstGhost(), {1.3f, -1});
  run.Frames(1);
  float before = Vec2::Distance(yellow->transform.position().xy(), FirstGhost()->transform.position().xy());
  run.Seconds(0.4);
  float after = Vec2::Distance(yellow->transform.position().xy(), FirstGhost()->transform.position().xy());
  EXPECT_GT(after, before - 0.2f) << "the ghost gains on it only slowly";
  EXPECT_GT(Vec2::Distance(yellow->transform.position().xy(), {2.5f, -1}), 0.3f) << "it ran";

  // A bot ghost that finds no stickman stays where it is.
  GameObject* lone = run.world().Instantiate(first->GhostPrefabAI[1], {0, -3.8f, 0}, Quat::Identity());
  auto* g = lone->GetComponent<GhostAiPlayer>();
  g->CheckTarget->CheckLayers.value = 0;
  run.Frames(2);
  Vec2 at = lone->transform.position().xy();
  run.Seconds(1);
  EXPECT_EQ(g->Puck.get(), nullptr);
  EXPECT_LT(Vec2::Distance(lone->transform.position().xy(), at), 0.05f);
}

}  // namespace
}  // namespace pg
