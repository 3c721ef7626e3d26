// The scoreboard scenes, headless: the reveal chain, the totals, the next match and the crowning.

#include "GameFixture.h"

#include "framework/framework.h"
#include "tournament/tournament.h"

#include <gtest/gtest.h>

namespace pg {
namespace {
using eng::GameObject;

// The stored state a board opens on. The defaults give four players, no bots, empty scores and the
// first match of a three-match tournament, so each case sets just the fields it is about.
struct Session {
  int players = 4, bots = 0;
  // Both arrays run Red, Blue, Green, Yellow. totals is the standing before the match just played,
  // points what that match earned; a seat's reveal adds the two, so 4 and 3 become 7.
  std::array<int, 4> totals{}, points{};
  // levelCount counts the matches stored before this board, so the match being scored is
  // levelCount + 1. A nonzero big means five matches instead of three.
  int levelCount = 0, big = 0;
  std::string level2 = "Sumo", level4 = "Sumo";
};

// Runs before Open, because the board already shows the stored totals once its scene is open. Slot
// 3 is fixed to RaceMap3 and slot 5 is not written here, so a case that reaches the fifth match
// stores that name itself.
void Write(pgtest::GameRun& run, const Session& s) {
  auto& st = run.store();
  st.SetInt(keys::PlayerNumers, s.players);
  st.SetInt(keys::NeedBot, s.bots);
  for (int i = 0; i < 4; ++i) {
    st.SetInt(kPlayerCountKeys[size_t(i)], s.totals[size_t(i)]);
    st.SetInt(kNewCountKeys[size_t(i)], s.points[size_t(i)]);
  }
  st.SetInt(keys::TournamentLevelCount, s.levelCount);
  st.SetInt(keys::IsBigTournament, s.big);
  st.SetInt(keys::IsCups, 1);
  st.SetString("Level2name", s.level2);
  st.SetString("Level3name", "RaceMap3");
  st.SetString("Level4name", s.level4);
}

// A seat counts as revealed once its BlackLight object is switched off. An empty entry adds
// nothing, so a missing light shows up as too low a count rather than a crash.
int Revealed(Scoreboard& b) {
  int n = 0;
  for (auto& d : b.BlackLight) n += d && !d->activeSelf();
  return n;
}

TEST(Scoreboard, RevealChainAndTotalsForEverySeatCount) {
  struct Case {
    // Bots fill the board up to four seats, so 2 players reveal two seats without bots and four
    // with them. A count of 0 still reveals Red and Blue before the board ends.
    int players, bots, revealed;
  } cases[] = {{1, 0, 4}, {2, 0, 2}, {2, 1, 4}, {3, 0, 3}, {3, 1, 4}, {4, 0, 4}, {4, 1, 4}, {0, 0, 2}};
  for (auto& c : cases) {
    pgtest::GameRun run(3);
    Session s;
    s.players = c.players;
    s.bots = c.bots;
    // Four different totals, and points that differ by seat, make a value credited to the wrong
    // seat visible.
    s.totals = {1, 2, 3, 4};
    s.points = {3, 0, 2, 1};
    Write(run, s);
    ASSERT_TRUE(run.Open("TournamentScene"));
    auto* b = Scoreboard::Current();
    ASSERT_NE(b, nullptr);
    run.Seconds(0.1);
    EXPECT_EQ(Revealed(*b), 0);
    // Each seat 2 s after the one before it, from 0.2 s.
    run.Seconds(0.2 + 2.0 * (c.revealed - 1));
    EXPECT_EQ(Revealed(*b), c.revealed) << c.players << "/" << c.bots;
    // The clock already stands 0.1 s past the last reveal, so this stops 2.4 s after it, just
    // short of the 2.5 s end delay. The 0.2 s that follow cross it and load the next scene.
    run.Seconds(2.3);
    EXPECT_EQ(Revealed(*b), c.revealed) << "nothing more is revealed";
    EXPECT_EQ(run.engine().scenes().activeName(), "TournamentScene");
    run.Seconds(0.2);
    EXPECT_EQ(run.engine().scenes().activeName(), "Sumo") << c.players << "/" << c.bots;
    EXPECT_EQ(run.store().GetInt(keys::TournamentLevelCount), 1);
    for (int i = 0; i < 4; ++i) {
      // A seat that was not revealed keeps its old total even though points are stored for it.
      // With 2 players and no bots the store ends as 1+3=4, 2+0=2, then 3 and 4 unchanged.
      int expect = s.totals[size_t(i)] + (i < c.revealed ? s.points[size_t(i)] : 0);
      EXPECT_EQ(run.store().GetInt(kPlayerCountKeys[size_t(i)]), expect) << "seat " << i;
    }
  }
}

// Red scores and Blue does not, so one run covers both reactions: star, plus sign, floating label
// and dance for points, a sad clip and no star for none.
TEST(Scoreboard, RevealShowsPointsDancesAndSadness) {
  pgtest::GameRun run(8);
  Session s;
  s.totals = {4, 0, 0, 0};
  s.points = {3, 0, 0, 0};
  Write(run, s);
  run.store().DeleteKey("BlueNewCount");  // absent reads as 0 points
  ASSERT_TRUE(run.Open("TournamentScene"));
  auto* b = Scoreboard::Current();
  EXPECT_EQ(b->CountText[0]->text, "4");
  // Stops 0.05 s after Red's reveal, while the floating label still exists. The 2 s step further
  // down passes Blue's reveal at 2.2 s and outlasts the label.
  run.Seconds(0.25);
  EXPECT_EQ(b->CountText[0]->text, "7");
  EXPECT_TRUE(b->Stars[0]->activeSelf());
  EXPECT_TRUE(b->PlusObj[0]->activeSelf());
  // rfind with position 0 is a starts-with check, so any clip whose name begins with WinDance
  // passes.
  EXPECT_EQ(b->Anim[0]->currentClip().rfind("WinDance", 0), 0u) << b->Anim[0]->currentClip();
  GameObject* label = run.Find("/Canvas/SeatRed/TournamentFloatingText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponentInChildren<eng::Text>()->text, "+3");
  run.Seconds(2);
  EXPECT_FALSE(b->Stars[1]->activeSelf());
  EXPECT_EQ(b->CountText[1]->text, "0");
  EXPECT_EQ(b->Anim[1]->currentClip().rfind("SadAnimation", 0), 0u) << b->Anim[1]->currentClip();
  auto& played = run.engine().audio().Played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](auto& p) { return p.clip == b->CountPlusSound.name; }));
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](auto& p) { return p.clip == b->LuserSound.name; }));
  EXPECT_EQ(run.Find("/Canvas/SeatRed/TournamentFloatingText"), nullptr) << "the label goes away";
}

// The caption counts the match being scored, one more than the stored count: a stored 3 in a big
// tournament reads as round 4 of 5. Word order changes with the language, so whole strings are
// compared.
TEST(Scoreboard, RoundCaptionSpeaksThePlayersLanguage) {
  const struct {
    const char *scene, *language;
    int levelCount, big;
    const char* shown;
  } cases[] = {
      {"TournamentScene", "English", 1, 0, "Round 2 of 3"},    {"TournamentScene", "Russian", 3, 1, "Раунд 4 из 5"},
      {"TournamentScene", "ChinaS", 0, 0, "第1轮，共3轮"},     {"TournamentScene", "", 1, 1, "Round 2 of 5"},
      {"TournamentSceneVS", "Deutsch", 2, 0, "Runde 3 von 3"}, {"TournamentSceneVS", "Korean", 0, 0, "라운드 1/3"}};
  for (const auto& c : cases) {
    pgtest::GameRun run(2);
    Session s;
    s.levelCount = c.levelCount;
    s.big = c.big;
    Write(run, s);
    // An empty language leaves the key unset, which has to give the English caption.
    if (*c.language) run.store().SetString(keys::Language, c.language);
    ASSERT_TRUE(run.Open(c.scene));
    run.Frames(1);
    EXPECT_EQ(run.Find("/Canvas/Round")->GetComponent<eng::Text>()->Shown(), c.shown) << c.scene << " " << c.language;
  }
}

// The stored count plus one gives the matches played, and the next schedule slot is one further. A
// stored 2 in a big tournament means 3 played, so slot 4 (Sumo) loads; in a small one the same 2
// leads to the final.
TEST(Scoreboard, NextMatchOrFinalForThreeAndFiveMatches) {
  struct Case {
    int levelCount, big;
    bool final;
    std::string next;
  } cases[] = {
      {1, 0, false, "RaceMap3"}, {2, 0, true, ""}, {2, 1, false, "Sumo"}, {3, 1, false, "RaceMap1"}, {4, 1, true, ""}};
  for (auto& c : cases) {
    pgtest::GameRun run(1);
    Session s;
    s.levelCount = c.levelCount;
    s.big = c.big;
    s.points = {3, 2, 1, 0};
    Write(run, s);
    run.store().SetString("Level5name", "RaceMap1");
    ASSERT_TRUE(run.Open("TournamentScene"));
    // First reveal at 0.2 s, three more seats at 2 s each, then slightly more than the 2.5 s end
    // delay.
    run.Seconds(0.2 + 6 + 2.6);
    if (c.final) {
      EXPECT_EQ(run.engine().scenes().activeName(), "TournamentScene");
      EXPECT_TRUE(Scoreboard::Current()->crowned());
      EXPECT_EQ(run.store().GetInt(keys::TournamentLevelCount), c.levelCount) << "the final stores no count";
    } else {
      EXPECT_EQ(run.engine().scenes().activeName(), c.next) << c.levelCount << "/" << c.big;
      EXPECT_EQ(run.store().GetInt(keys::TournamentLevelCount), c.levelCount + 1);
    }
  }
}

// Winners are judged on totals with the last points added. The first case ends 5, 6, 4, 2 and
// crowns Blue alone; the second ends 6, 6, 3, 1 and crowns Red and Blue. All zeros is a four-way
// tie, not a tournament without a winner.
TEST(Scoreboard, FinalCrownsEverySeatSharingTheTop) {
  struct Case {
    std::array<int, 4> totals, points;
    std::vector<std::string> winners;
  } cases[] = {
      {{3, 6, 2, 1}, {2, 0, 2, 1}, {"PlayerBlue"}},
      {{3, 6, 2, 1}, {3, 0, 1, 0}, {"PlayerRed", "PlayerBlue"}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
  };
  for (auto& c : cases) {
    pgtest::GameRun run(1);
    Session s;
    s.totals = c.totals;
    s.points = c.points;
    s.levelCount = 2;
    Write(run, s);
    ASSERT_TRUE(run.Open("TournamentScene"));
    run.Seconds(0.2 + 6 + 2.6);
    RunState st = RunReport::Collect();
    EXPECT_TRUE(st.gameOver);
    EXPECT_EQ(st.winners, c.winners);
    EXPECT_FALSE(st.endReached) << "the menu button follows 2 s later";
    auto* b = Scoreboard::Current();
    for (int i = 0; i < 4; ++i) {
      bool won = b->crownedPositions()[size_t(i)];
      EXPECT_EQ(b->Confetti[size_t(i)]->activeSelf(), won);
      // Expecting exactly 1 relies on every GameRun starting with no crowns stored from the case
      // before.
      EXPECT_EQ(tally::Crowns(i), won ? 1 : 0) << "a lasting crown for each crowned seat";
      if (won) {
        EXPECT_EQ(b->Anim[size_t(i)]->currentClip(), "Winner");
      }
    }
    run.Seconds(2.1);
    EXPECT_TRUE(RunReport::Collect().endReached);
    // ShareButton sits under ButtonMenu, so activeInHierarchy also requires that parent to be
    // showing.
    GameObject* share = run.Find("/Canvas/ButtonMenu/ShareButton");
    EXPECT_TRUE(share && share->activeInHierarchy()) << "the final board can be shared";
  }
}

// A stored count of 0 makes slot 2 the next match, so level2 is the name under test: once unknown,
// once empty.
TEST(Scoreboard, MissingNextGameEndsTheTournamentWithAMessage) {
  for (std::string next : {"NotAGame", ""}) {
    pgtest::GameRun run(1);
    Session s;
    s.level2 = next;
    Write(run, s);
    ASSERT_TRUE(run.Open("TournamentScene"));
    run.Seconds(0.2 + 6 + 2.6);
    auto* b = Scoreboard::Current();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->stopReason().empty());
    EXPECT_TRUE(b->MessageText->gameObject().activeInHierarchy());
    // An empty name is found in any text, so searching for it would prove nothing.
    if (!next.empty()) {
      EXPECT_NE(b->MessageText->text.find(next), std::string::npos) << b->MessageText->text;
    }
    RunState st = RunReport::Collect();
    EXPECT_TRUE(st.endReached);
    // endReached without gameOver tells a stopped tournament from a crowned final, where both end
    // up true.
    EXPECT_FALSE(st.gameOver);
    b->MainMenuButton();
    run.Frames(2);
    EXPECT_EQ(run.engine().scenes().activeName(), "menu");
  }
}

// Red's team stands at positions 0 and 3, Blue's at 1 and 2, and a team win crowns both its
// positions. In the first case 2+3=5 beats 4; in the second 2+2=4 ties, so all four are crowned.
TEST(ScoreboardVS, TeamsShowAtTheirPositionsAndTheFinalCrownsTheLeader) {
  struct Case {
    int red, blue, redPoints, bluePoints;
    std::vector<std::string> winners;
  } cases[] = {
      {2, 4, 3, 0, {"PlayerRed", "PlayerYellow"}},
      {2, 4, 2, 0, {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
      {0, 0, 0, 0, {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}},
  };
  for (auto& c : cases) {
    pgtest::GameRun run(1);
    Session s;
    // The 9s exceed every team total here, so counting them by mistake would change the winners.
    s.totals = {c.red, c.blue, 9, 9};  // the Green and Yellow keys play no part
    s.points = {c.redPoints, c.bluePoints, 3, 3};
    s.levelCount = 2;
    Write(run, s);
    ASSERT_TRUE(run.Open("TournamentSceneVS"));
    auto* b = Scoreboard::Current();
    for (int p : {0, 3}) EXPECT_EQ(b->CountText[size_t(p)]->text, std::to_string(c.red));
    for (int p : {1, 2}) EXPECT_EQ(b->CountText[size_t(p)]->text, std::to_string(c.blue));
    // Both positions of a team light up in one step, so this board needs two reveals, at 0.2 s and
    // 2.2 s, instead of four.
    run.Seconds(0.25);
    EXPECT_EQ(Revealed(*b), 2);
    for (int p : {0, 3}) EXPECT_EQ(b->CountText[size_t(p)]->text, std::to_string(c.red + c.redPoints));
    run.Seconds(2);
    EXPECT_EQ(Revealed(*b), 4);
    run.Seconds(2.6);
    RunState st = RunReport::Collect();
    EXPECT_TRUE(st.gameOver);
    EXPECT_EQ(st.winners, c.winners);
    EXPECT_EQ(run.store().GetInt("RedPlayerCount"), c.red + c.redPoints);
    EXPECT_EQ(run.store().GetInt("BluePlayerCount"), c.blue + c.bluePoints);
    // Still 9 and not 12: the 3 points stored for Green are not added.
    EXPECT_EQ(run.store().GetInt("GreenPlayerCount"), 9);
    for (const std::string& w : c.winners) EXPECT_EQ(tally::Crowns(SeatOfName(w)), 1) << w;
  }
}

TEST(ScoreboardVS, EarlierMatchLoadsTheNextScheduledOne) {
  pgtest::GameRun run(1);
  Session s;
  s.levelCount = 1;
  Write(run, s);
  ASSERT_TRUE(run.Open("TournamentSceneVS"));
  // One 2 s gap between the two team reveals, where the four-seat board needs 6 s.
  run.Seconds(0.2 + 2 + 2.6);
  EXPECT_EQ(run.engine().scenes().activeName(), "RaceMap3");
  EXPECT_EQ(run.store().GetInt(keys::TournamentLevelCount), 2);
}

}  // namespace
}  // namespace pg
