/*
 * Checks the button-slapping game: who scores a hit, how a hit closes the box for a while, how
 * quick slaps make a hand dizzy, how bots time their slaps and who wins when time is up. Open()
 * stores the player settings, loads the scene and fetches the controller after one frame. The
 * tests then call the hands' own methods or write scores, timers and box values directly, and run
 * frames so the controller can act on them. The bot and end-of-match tests switch the button off,
 * so no hit disturbs what they measure.
 */
#include "GameFixture.h"

#include "framework/framework.h"
#include "games/arcade/boxgame/boxgame.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using namespace eng;

class BoxGame : public ::testing::Test {
 protected:
  void Open(int players, int bots = 0, int cups = 0) {
    run.store().SetInt(keys::PlayerNumers, players);
    run.store().SetInt(keys::NeedBot, bots);
    run.store().SetInt(keys::IsCups, cups);
    ASSERT_TRUE(run.Open("BoxGame"));
    run.Frames(1);
    match = MatchController::Current<BoxGameController>();
    ASSERT_NE(match, nullptr);
  }
  Boxplayer& Hand(const std::string& seat) { return *run.Find("/Player" + seat)->GetComponent<Boxplayer>(); }
  // Calls the trigger callback with the button's collider, so the hit lands at once without a hand
  // having to travel there.
  void Hit(const std::string& seat) { Hand(seat).OnTriggerEnter2D(*run.Find("/ButtonBase")->GetComponent<Collider2D>()); }

  pgtest::GameRun run{3};
  BoxGameController* match = nullptr;
};

TEST_F(BoxGame, TheFirstHandOnTheButtonScoresTheFaceAndTheBoxFreezes) {
  Open(4);
  run.Seconds(1.3);
  // While PressButton is true a hit scores nothing, so the test waits until the box is open.
  ASSERT_FALSE(match->PressButton);
  match->BlockCount = 3;
  Hit("Blue");
  Hit("Green");  // the same frame: one of the two scores
  run.Frames(1);
  // Either seat may win the lot, so the score tells which one did and the light checks follow from
  // it.
  const bool blue = match->ColorCount[1] == 3;
  EXPECT_EQ(match->ColorCount, (blue ? std::array<int, 4>{0, 3, 0, 0} : std::array<int, 4>{0, 0, 3, 0}));
  EXPECT_TRUE(run.Find(blue ? "/MysteryBox/LightBlue" : "/MysteryBox/LightGreen")->activeSelf());
  EXPECT_FALSE(run.Find(blue ? "/MysteryBox/LightGreen" : "/MysteryBox/LightBlue")->activeSelf());
  EXPECT_EQ(run.Find("/ButtonTop")->transform.position(), run.Find("/ButtonDown")->transform.position());
  run.Seconds(0.3);
  EXPECT_EQ(run.Find("/ButtonTop")->transform.position(), run.Find("/ButtonUp")->transform.position());
  // The button is up again after 0.3 s but the box stays closed; 0.55 s later, 0.85 s in all, it
  // takes hits again.
  EXPECT_TRUE(match->PressButton);
  run.Seconds(0.55);
  EXPECT_FALSE(match->PressButton);
  EXPECT_FALSE(run.Find("/MysteryBox/LightBlue")->activeSelf());
  // The bomb takes five, below zero too.
  match->ColorCount = {};
  // The value is simply added to the score, here 0 + -5 = -5, with no floor at zero.
  match->BlockCount = -5;
  match->IsBomb = true;
  Hit("Green");
  run.Frames(1);
  EXPECT_EQ(match->ColorCount[2], -5);
}

TEST_F(BoxGame, HandsOnTheButtonInTheSameFrameWinTheHitByLotNotBySeat) {
  Open(4);
  run.Seconds(1.3);
  std::array<int, 4> wins{};
  for (int k = 0; k < 40; ++k) {
    // Opens the box again at once. The freeze after a hit outlasts the single frame between
    // rounds, so without this the next round would have no scorer.
    match->BoxPlay();
    match->ColorCount = {};
    match->BlockCount = 1;
    match->IsBomb = false;
    for (const char* seat : {"Red", "Blue", "Green", "Yellow"}) Hit(seat);
    run.Frames(1);
    int scorers = 0;
    for (int s = 0; s < 4; ++s)
      if (match->ColorCount[size_t(s)] == 1) {
        ++scorers;
        ++wins[size_t(s)];
      }
    ASSERT_EQ(scorers, 1);
  }
  // An even lot gives each seat about 10 of the 40 rounds. A rule by seat order would give one
  // seat all 40 and the others none, so a floor of 3 tells them apart.
  for (int s = 0; s < 4; ++s) EXPECT_GE(wins[size_t(s)], 3) << s;
}

TEST_F(BoxGame, SlapsBeforeTheStartOnlyMoveTheButtonButCountTowardsDizziness) {
  Open(4);
  ASSERT_TRUE(match->PressButton);
  Hit("Red");
  EXPECT_EQ(match->ColorCount[0], 0);
  EXPECT_EQ(run.Find("/ButtonTop")->transform.position(), run.Find("/ButtonDown")->transform.position());
  // Three quick slaps: the third makes the hand dizzy for three seconds.
  Boxplayer& red = Hand("Red");
  run.Seconds(0.2);
  for (int k = 0; k < 3; ++k) {
    red.PressButton();
    run.Seconds(0.2);
  }
  EXPECT_FALSE(red.IsMove);
  EXPECT_TRUE(red.dizzy());
  EXPECT_TRUE(run.Find("/PlayerRed/Dizzy")->activeSelf());
  red.PressButton();  // no slap while dizzy
  // The refused slap leaves the count at 3; it returns to 0 only when the dizziness ends.
  EXPECT_EQ(red.PunchCount, 3);
  run.Seconds(3);
  EXPECT_TRUE(red.IsMove);
  EXPECT_EQ(red.PunchCount, 0);
  // A slap after a long pause resets the count without counting itself.
  red.PressButton();
  run.Seconds(1.2);
  red.PressButton();
  EXPECT_EQ(red.PunchCount, 0);
}

TEST_F(BoxGame, ABotTryTooSoonAfterItsLastSlapWaitsItsSameTimeAgain) {
  Open(1);
  Boxplayer& bot = Hand("Blue");
  ASSERT_TRUE(bot.IsAIPlayer);
  bot.Timer = 0.1f;
  float wait = bot.RandomCount;
  bot.AiButton();
  // At 0.1 s the call changes neither the timer nor the wait. At 0.2 s it slaps, which sets the
  // timer to 0 and draws a new wait between AiWaitMin and AiWaitMax.
  EXPECT_EQ(bot.RandomCount, wait);
  EXPECT_FLOAT_EQ(bot.Timer, 0.1f);
  bot.Timer = 0.2f;
  bot.AiButton();
  EXPECT_EQ(bot.Timer, 0);
  EXPECT_GE(bot.RandomCount, bot.AiWaitMin);
  EXPECT_LE(bot.RandomCount, bot.AiWaitMax);
  Hand("Red").Timer = 0.5f;
  Hand("Red").AiButton();  // a person's hand never slaps as a bot
  EXPECT_EQ(Hand("Red").Timer, 0.5f);
}

TEST(BoxGameBots, ACalmBotWaitsOutItsQuickRunAndACarelessOneGoesDizzy) {
  for (float calm : {0.0f, 1.0f}) {
    SCOPED_TRACE(calm);
    pgtest::GameRun run{7};
    run.store().SetInt(keys::PlayerNumers, 1);
    ASSERT_TRUE(run.Open("BoxGame"));
    run.Frames(1);
    run.Find("/ButtonBase")->SetActive(false);  // no hit ever freezes the box
    Boxplayer& bot = *run.Find("/PlayerBlue")->GetComponent<Boxplayer>();
    bot.AiCalm = calm;
    // Equal limits leave nothing to draw: each wait is 0.2 s, quick enough to make a careless hand
    // dizzy.
    bot.AiWaitMin = bot.AiWaitMax = 0.2f;
    run.Seconds(1.3);
    bool dizzy = false;
    int slaps = 0;
    for (int f = 0; f < 4 * 60; ++f) {
      run.Frames(1);
      dizzy = dizzy || bot.dizzy();
      // A slap sets Timer to 0, so a frame that ends with exactly 0 counts as one slap.
      slaps += bot.Timer == 0;
    }
    EXPECT_EQ(dizzy, calm == 0);
    if (calm > 0) {
      EXPECT_GE(slaps, 6);  // it still slaps, three at a time
    }
  }
}

TEST_F(BoxGame, TheTopScoreWinsAtFortySecondsBelowZeroToo) {
  // Scores are in seat order Red, Blue, Green, Yellow. In the last case the zeros belong to seats
  // nobody plays, so they must not beat Blue's -2.
  struct Case {
    const char* name;
    int players, bots;
    std::array<int, 4> scores;
    std::vector<std::string> winners;
    bool draw;
  } cases[] = {
      {"all zero: a draw", 4, 0, {0, 0, 0, 0}, {}, true},
      {"all below zero: the least negative wins", 4, 0, {-5, -10, -3, -8}, {"PlayerGreen"}, false},
      {"two people below zero still have a winner", 2, 0, {-5, -2, 0, 0}, {"PlayerBlue"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pgtest::GameRun fresh{4};
    fresh.store().SetInt(keys::PlayerNumers, c.players);
    fresh.store().SetInt(keys::NeedBot, c.bots);
    fresh.store().SetInt(keys::IsCups, 1);
    ASSERT_TRUE(fresh.Open("BoxGame"));
    fresh.Frames(1);
    auto* m = MatchController::Current<BoxGameController>();
    fresh.Find("/ButtonBase")->SetActive(false);
    fresh.Seconds(1.3);
    m->ColorCount = c.scores;
    // 1.3 + 39.8 = 41.1 s is not yet the end and 41.3 s is, which places the 40 s after the start
    // and not after the scene's opening.
    fresh.Seconds(39.8);
    EXPECT_FALSE(m->IsGameOver);
    fresh.Seconds(0.2);
    ASSERT_TRUE(m->IsGameOver);
    EXPECT_EQ(m->ShownWinners(), c.winners);
    EXPECT_EQ(m->DrawShown(), c.draw);
    // In a cup each winner's seat gets 3 points in the store; a draw has no winners, so nothing is
    // checked for it.
    for (const std::string& w : c.winners)
      EXPECT_EQ(fresh.store().GetInt(kNewCountKeys[size_t(SeatOfName(w))]), 3);
  }
}

}  // namespace
}  // namespace pg
