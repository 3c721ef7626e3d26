// Drawing a tournament in a running engine: the random slots, the reveal and the pick panels.

#include "GameFixture.h"

#include "framework/framework.h"
#include "tournament/tournament.h"

#include <gtest/gtest.h>

#include <set>

namespace pg {
namespace {
using eng::GameObject;

template <class Slot>
struct Reveal {
  std::array<Slot*, 3> slots{};
  CaseScript* reveal = nullptr;

  explicit Reveal(pgtest::GameRun& run) {
    std::array<GameObject*, 3> objs{};
    for (int i = 0; i < 3; ++i) {
      objs[size_t(i)] = run.world().Create("Slot" + std::to_string(i + 1));
      slots[size_t(i)] = objs[size_t(i)]->AddComponent<Slot>();
    }
    slots[0]->IsLevel1 = slots[1]->IsLevel2 = slots[2]->IsLevel3 = true;
    for (int i = 1; i < 3; ++i) slots[size_t(i)]->Level1 = objs[0], slots[size_t(i)]->Level2 = objs[1];
    GameObject* c = run.world().Create("Case");
    c->AddComponent<eng::AudioSource>();
    reveal = c->AddComponent<CaseScript>();
    reveal->Level1 = objs[0];
    reveal->Level2 = objs[1];
    reveal->Level3 = objs[2];
    reveal->ScrollSound = {"Game.Step1"};
    reveal->OpenSound = {"Game.Pickup"};
  }
  std::vector<std::string> names() const { return {slots[0]->LevelName, slots[1]->LevelName, slots[2]->LevelName}; }
};

bool InBuild(pgtest::GameRun& run, const std::string& s) { return run.engine().scenes().IndexOf(s) >= 0; }

TEST(RandomDraw, ThreeDifferentScenesOfThisBuild) {
  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    pgtest::GameRun run(seed);
    Reveal<RandomLevel> r(run);
    run.Seconds(2.2);  // both redraws have run, the reveal has not opened yet
    auto n = r.names();
    EXPECT_EQ(std::set<std::string>(n.begin(), n.end()).size(), 3u) << seed;
    // Most games are not built yet, so the draw keeps to those that are.
    for (auto& s : n) EXPECT_TRUE(InBuild(run, s)) << s;
  }
}

TEST(RandomDraw, TankDrawStaysOnTheTankTable) {
  pgtest::GameRun run(3);
  Reveal<RandomLevelTanks> r(run);
  r.reveal->IsTanks = true;
  run.Seconds(2.2);
  auto n = r.names();
  EXPECT_EQ(std::set<std::string>(n.begin(), n.end()).size(), 3u);
  for (auto& s : n) EXPECT_TRUE(s.rfind("TankMap", 0) == 0 && s.size() == 8 && s[7] >= '1' && s[7] <= '8') << s;
}

TEST(RandomDraw, IndexOutsideTheTableKeepsTheScene) {
  pgtest::GameRun run(1);
  auto* slot = run.world().Create("Slot")->AddComponent<RandomLevel>();
  slot->LevelName = "Sumo";
  slot->ApplyDraw(13);
  EXPECT_EQ(slot->LevelName, "Sumo");
  EXPECT_EQ(slot->LevelNum, 13);
  slot->ApplyDraw(1);
  EXPECT_EQ(slot->LevelName, "BoxGame");
}

TEST(RandomDraw, RevealWritesTheScheduleAndLoadsMatchOne) {
  pgtest::GameRun run(6);
  Reveal<RandomLevel> r(run);
  run.Seconds(3.9);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 0);
  EXPECT_TRUE(std::all_of(r.slots.begin(), r.slots.end(), [](RandomLevel* s) { return s->settled(); }));
  auto n = r.names();
  run.Seconds(0.2);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 1);
  EXPECT_EQ(run.store().GetString("Level2name"), n[1]);
  EXPECT_EQ(run.store().GetString("Level3name"), n[2]);
  EXPECT_EQ(run.store().GetInt(keys::IsBigTournament), 0);
  EXPECT_EQ(run.engine().scenes().activeName(), n[0]);
  // The scroll loops from the start; one opening sound per slot.
  auto& played = run.engine().audio().Played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](auto& p) { return p.clip == "Game.Step1" && p.loop; }));
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "Game.Pickup"; }), 3);
}

// A settled slot names its game as the menu's card does, in the player's language, with the map
// number of a map row; a slot without names shows the scene.
TEST(RandomDraw, SlotCaptionNamesTheGameInThePlayersLanguage) {
  const struct {
    const char *language, *panel;
    int row;
    std::string expect;  // "#" stands for the drawn map's number
  } cases[] = {
      {"Russian", "RandomTournament", 6, "СУМО"},        {"Russian", "RandomTournament", 11, "ОГРАБЛЕНИЕ БАНКА"},
      {"Russian", "RandomTournament", 5, "ГОНКИ #"},     {"Japan", "RandomTournament", 3, "ランナー #"},
      {"English", "RandomTournament", 0, "BUMPER CARS"}, {"", "RandomTournament", 12, "BOMBS"},
      {"French", "RandomTanksTournament", 6, "CHARS 7"}, {"ChinaT", "RandomTanksTournament", 0, "坦克 1"}};
  for (const auto& c : cases) {
    pgtest::GameRun run(4);
    if (*c.language) run.store().SetString(keys::Language, c.language);
    ASSERT_TRUE(run.Open("menu"));
    run.Find(std::string("/Canvas/Buttons/") + c.panel)->SetActive(true);
    run.Frames(1);
    auto* slot = run.Find(std::string("/Canvas/Buttons/") + c.panel + "/Panel/Slot2")->GetComponent<RandomLevel>();
    ASSERT_NE(slot, nullptr);
    slot->ApplyDraw(c.row);
    slot->Settle();
    std::string expect = c.expect;
    if (size_t at = expect.find('#'); at != std::string::npos)
      expect.replace(at, 1, std::to_string(TournamentRules::MapNumber(slot->LevelName)));
    EXPECT_EQ(slot->Caption->text, expect) << c.language << " row " << c.row << " " << slot->LevelName;
  }
  pgtest::GameRun run(1);
  auto* bare = run.world().Create("Slot")->AddComponent<RandomLevel>();
  bare->Caption = run.world().Create("Caption")->AddComponent<eng::Text>();
  bare->ApplyDraw(7);
  bare->Settle();
  EXPECT_EQ(bare->Caption->text, "SeaBattle");
}

// Backing out mid-reveal must not start a match from a panel that is gone; coming back reveals anew.
TEST(RandomDraw, CancelStopsTheRevealAndShowingAgainRestartsIt) {
  pgtest::GameRun run(6);
  Reveal<RandomLevel> r(run);
  GameObject* panel = &r.reveal->gameObject();
  r.reveal->Panel = panel;
  const std::string menu = run.engine().scenes().activeName();
  run.Seconds(1);
  r.reveal->Cancel();
  EXPECT_FALSE(panel->activeSelf());
  run.Seconds(5);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 0);
  EXPECT_EQ(run.engine().scenes().activeName(), menu);
  auto& played = run.engine().audio().Played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "Game.Pickup"; }), 0);

  panel->SetActive(true);
  run.Seconds(2);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 0);  // a full reveal again, not the rest of the old one
  // The slots belong to the menu, which the load below replaces: read the draw first.
  const std::string first = r.names()[0];
  run.Seconds(2.2);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 1);
  EXPECT_EQ(run.engine().scenes().activeName(), first);
}

struct Picks {
  PickPanel* panel = nullptr;
  std::vector<ChoseButtonScript*> buttons;
  std::vector<eng::Text*> labels;

  template <class Panel>
  Picks(pgtest::GameRun& run, Panel*, std::vector<std::string> games, bool vs) {
    GameObject* p = run.world().Create("Panel");
    p->AddComponent<eng::AudioSource>();
    auto* typed = p->AddComponent<Panel>();
    panel = typed;
    for (auto& g : games) {
      GameObject* b = run.world().Create("Pick" + g);
      auto* s = b->AddComponent<ChoseButtonScript>();
      s->MyLevelName = g;
      s->IsVS = vs;
      if constexpr (std::is_same_v<Panel, BigTournament>)
        s->BT = typed;
      else
        s->VSScript = typed;
      labels.push_back(b->AddComponent<eng::Text>());
      s->Mytext = labels.back();
      buttons.push_back(s);
    }
  }
};

TEST(BigTournamentPanel, FivePicksInOrderThenTheSixthIsIgnored) {
  pgtest::GameRun run(2);
  Picks p(run, (BigTournament*)nullptr, {"Sumo", "RaceMap2", "ChikkenGame", "NoSuchGame"}, false);
  p.buttons[3]->MyButton();  // not in this build: no pick
  EXPECT_EQ(p.panel->GameCount, 0);
  p.buttons[0]->MyButton();
  p.buttons[1]->MyButton();
  p.buttons[0]->MyButton();  // the same game may come back
  p.buttons[2]->MyButton();
  EXPECT_EQ(p.labels[0]->text, "1 3");  // both its places
  run.Frames(1);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 0);
  p.buttons[1]->MyButton();
  p.buttons[2]->MyButton();  // a sixth pick
  EXPECT_EQ(p.panel->GameCount, 5);
  EXPECT_EQ(p.labels[2]->text, "4");
  run.Frames(2);
  EXPECT_TRUE(p.panel->IsEnd);
  EXPECT_EQ(run.store().GetString("Level2name"), "RaceMap2");
  EXPECT_EQ(run.store().GetString("Level3name"), "Sumo");
  EXPECT_EQ(run.store().GetString("Level4name"), "ChikkenGame");
  EXPECT_EQ(run.store().GetString("Level5name"), "RaceMap2");
  EXPECT_EQ(run.store().GetInt(keys::IsBigTournament), 1);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 1);
  p.panel->ClearLevels();  // too late: the schedule is written
  EXPECT_EQ(p.panel->GameCount, 5);
  run.Seconds(0.2);
  EXPECT_EQ(run.engine().scenes().activeName(), "Sumo");
}

TEST(BigTournamentPanel, ClearingDiscardsThePicksAndTheLabels) {
  pgtest::GameRun run(2);
  Picks p(run, (BigTournament*)nullptr, {"Sumo", ""}, false);
  p.buttons[1]->IsRace = true;
  p.buttons[0]->MyButton();
  p.buttons[1]->MyButton();
  EXPECT_EQ(p.panel->Levelname[1].rfind("RaceMap", 0), 0u) << p.panel->Levelname[1];  // a race button draws its map
  p.panel->ClearLevels();
  EXPECT_EQ(p.panel->GameCount, 0);
  run.Frames(2);
  EXPECT_EQ(p.labels[0]->text, "");
  EXPECT_EQ(p.labels[1]->text, "");
  p.buttons[1]->MyButton();
  EXPECT_EQ(p.labels[1]->text, "1");
}

TEST(PickPanels, TwoTeamPanelTakesThreeAndAMissingFirstGameStopsWithAMessage) {
  pgtest::GameRun run(2);
  Picks p(run, (VsTournamentScript*)nullptr, {"Sumo", "ChikkenGame"}, true);
  auto* msg = run.world().Create("Message")->AddComponent<eng::Text>();
  msg->gameObject().SetActive(false);
  p.panel->MessageText = msg;
  p.buttons[0]->MyButton();
  p.buttons[1]->MyButton();
  p.buttons[1]->MyButton();
  p.buttons[0]->MyButton();  // a fourth pick
  EXPECT_EQ(p.panel->GameCount, 3);
  // A pick that names a game this build lacks (buttons grey such games out) is caught at the start.
  p.panel->Levelname[0] = "NotAGame";
  run.Frames(2);
  EXPECT_EQ(run.store().GetString("Level2name"), "ChikkenGame");
  EXPECT_EQ(run.store().GetString("Level3name"), "ChikkenGame");
  EXPECT_EQ(run.store().GetInt(keys::IsBigTournament), 0);
  run.Seconds(0.2);
  // "NotAGame" is not built: the menu stays, says why, and no tournament is left running.
  EXPECT_EQ(run.engine().scenes().activeName(), "");
  EXPECT_TRUE(msg->gameObject().activeSelf());
  EXPECT_NE(msg->text.find("NotAGame"), std::string::npos);
  EXPECT_EQ(run.store().GetInt(keys::IsCups), 0);
  EXPECT_EQ(p.panel->GameCount, 0);
  EXPECT_FALSE(p.panel->IsEnd);
}

}  // namespace
}  // namespace pg
