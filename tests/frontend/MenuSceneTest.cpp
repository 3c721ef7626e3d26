// The menu scene as a whole: the session reset, games that cannot be played yet, clicking and
// keyboard navigation into a match, and every panel's back button.
#include "FrontendFixture.h"
#include "tournament/tournament.h"

#include <nlohmann/json.hpp>

namespace {
using pgtest::MenuRun;

TEST(MenuScene, DeletesTheSessionKeysInOrderAndKeepsTheRest) {
  const std::vector<std::string> expected{"NeedBot",
                                          "PlayerNumers",
                                          "GameMode",
                                          "RedPlayerCount",
                                          "BluePlayerCount",
                                          "GreenPlayerCount",
                                          "YellowPlayerCount",
                                          "RedNewCount",
                                          "BlueNewCount",
                                          "GreenNewCount",
                                          "YellowNewCount",
                                          "IsBigTournament",
                                          "TournamentLevelCount",
                                          "IsCups"};
  auto keys = pg::MenuController::SessionKeys();
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), expected);

  MenuRun m;
  for (auto& k : expected) m.store().SetInt(k, 3);
  const char* lasting[] = {"AudioCheck", "VibrationCheck", "RateCount", "RandomCount", "AdsCounter", "Tournament"};
  for (const char* k : lasting) m.store().SetInt(k, 1);
  m.store().SetString("Level2name", "Sumo");
  m.store().SetString("Language", "French");
  ASSERT_TRUE(m.Open());
  for (auto& k : expected) EXPECT_FALSE(m.store().HasKey(k)) << k;
  for (const char* k : lasting) EXPECT_EQ(m.store().GetInt(k), 1) << k;
  EXPECT_EQ(m.store().GetString("Level2name"), "Sumo");
  EXPECT_EQ(m.store().GetString("Language"), "French");
}

TEST(SceneGate, GreysOutButtonsWhoseScenesAreMissing) {
  struct Case {
    std::vector<std::string> scenes;
    bool usable;
  };
  const Case cases[] = {{{"Sumo"}, true}, {{"NoSuchScene"}, false}, {{"NoSuchScene", "Sumo"}, true}, {{}, true}};
  pgtest::GameRun run;
  ASSERT_TRUE(run.Open("Sumo"));
  for (const Case& c : cases) {
    eng::GameObject* o = run.world().Create("Card");
    o->SetActive(false);  // so the gate wakes with its scenes set
    auto* button = o->AddComponent<eng::Button>();
    o->AddComponent<pg::SceneGate>()->Scenes = c.scenes;
    o->SetActive(true);
    EXPECT_EQ(button->interactable, c.usable) << (c.scenes.empty() ? "(none)" : c.scenes.back());
  }
}

TEST(MenuScene, GamesWithoutScenesAreGreyAndDoNothing) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  auto* scenes = eng::SceneManager::Current();
  eng::GameObject* list = m.run().Find("/Canvas/Buttons/GameList");
  for (eng::GameObject* card : list->transform.children()) {
    auto* gate = card->GetComponent<pg::SceneGate>();
    if (!gate) continue;
    bool any = gate->Scenes.empty();
    for (auto& s : gate->Scenes) any = any || scenes->IndexOf(s) >= 0;
    auto* button = card->GetComponent<eng::Button>();
    EXPECT_EQ(button->interactable, any) << card->name;
    if (any) continue;
    m.run().Frames(1);
    EXPECT_EQ(card->GetComponent<eng::Image>()->variant, 3) << card->name;
    EXPECT_FALSE(m.Click("GameList/" + card->name)) << card->name;
    EXPECT_TRUE(m.Shown("GameList")) << card->name;
    EXPECT_FALSE(m.Shown("Players")) << card->name;
  }
  EXPECT_TRUE(m.run().Find("/Canvas/Buttons/GameList/SumoCard")->GetComponent<eng::Button>()->interactable);
}

TEST(MenuScene, ClicksIntoSumoWithTwoPeopleAndBots) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  for (const char* path : {"GameList/SumoCard", "Players/Player2", "Bots/YesButton"}) {
    ASSERT_TRUE(m.Click(path)) << path;
    m.run().Frames(1);
  }
  EXPECT_EQ(m.run().engine().scenes().activeName(), "Sumo");
  EXPECT_EQ(m.store().GetInt("PlayerNumers"), 2);
  EXPECT_EQ(m.store().GetInt("NeedBot"), 1);
}

// Menu keys through the input script, as the keyboard or a gamepad gives them.
void Nav(MenuRun& m, const std::vector<std::string>& actions) {
  nlohmann::json events = nlohmann::json::array();
  double t = eng::Time::realtimeSinceStartup;
  for (auto& a : actions) events.push_back({{"t", t += 0.05}, {"nav", a}});
  std::string error;
  auto script = eng::InputScript::Parse(nlohmann::json{{"events", events}}.dump(), &error);
  ASSERT_TRUE(script) << error;
  m.run().engine().SetInputScript(std::move(*script));
  m.run().Seconds(0.05 * double(actions.size()) + 0.2);
}

TEST(MenuScene, KeyboardReachesSumoWithTwoPeopleAndBots) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  // The first key shows the focus; a panel opened from the keys shows its own focus at once, so
  // each further Enter presses.
  Nav(m, {"submit", "submit", "right", "submit", "submit"});
  EXPECT_EQ(m.run().engine().scenes().activeName(), "Sumo");
  EXPECT_EQ(m.store().GetInt("PlayerNumers"), 2);
  EXPECT_EQ(m.store().GetInt("NeedBot"), 1);
}

TEST(MenuScene, BackKeyLeavesEachPanel) {
  struct Case {
    std::vector<std::string> steps;  // ops on the menu controller
    std::string from, to;
  };
  const Case cases[] = {
      {{"SumoGameButton"}, "Players", "GameList"},
      {{"SumoGameButton", "Player2"}, "Bots", "Players"},
      {{"StickmanRun", "Player1"}, "RunMaps", "Players"},
      {{"TankGameButton", "Player1"}, "TankMaps", "Players"},
      {{"RaceGameButton", "Player1"}, "RaceMaps", "Players"},
      {{"TournamentButton", "Player1"}, "Tournaments", "Players"},
      {{"TournamentButton", "Player4", "TournamentRandom"}, "RandomTournament", "Tournaments"},
      {{"TournamentButton", "Player4", "TournamentTanksRandom"}, "RandomTanksTournament", "Tournaments"},
      {{"TournamentButton", "Player4", "TournamentVSButton"}, "VSTournament", "Tournaments"},
  };
  for (const Case& c : cases) {
    MenuRun m;
    ASSERT_TRUE(m.Open());
    for (auto& s : c.steps) m.menu()->Call(s);
    ASSERT_TRUE(m.Shown(c.from));
    Nav(m, {"back"});
    EXPECT_FALSE(m.Shown(c.from)) << c.from;
    EXPECT_TRUE(m.Shown(c.to)) << c.from;
  }
}

TEST(MenuScene, BigTournamentButtonOpensItsPanelAndBackReturns) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  for (const char* s : {"TournamentButton", "Player4"}) m.menu()->Call(s);
  ASSERT_TRUE(m.Click("Tournaments/BigCard"));
  EXPECT_TRUE(m.Shown("BigTournament"));
  EXPECT_FALSE(m.Shown("Tournaments"));
  Nav(m, {"back"});
  EXPECT_FALSE(m.Shown("BigTournament"));
  EXPECT_TRUE(m.Shown("Tournaments"));
}

// Tournament pickers offer only what this build has: a game with no scene is greyed and cannot be
// picked, a game picked twice shows both its places, and no tournament starts with a missing game.
TEST(MenuScene, TournamentPickersOfferOnlyBuiltGames) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  auto* scenes = eng::SceneManager::Current();
  for (const char* s : {"TournamentButton", "Player4"}) m.menu()->Call(s);
  const std::string tours = "/Canvas/Buttons/Tournaments/";
  auto usable = [&](const std::string& path) {
    eng::GameObject* o = m.run().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->GetComponent<eng::Button>()->interactable;
  };
  m.run().Find(tours + "VSCard")->SetActive(true);
  // Soccer and the flag maps are the two-team games.
  EXPECT_EQ(usable(tours + "VSCard"), scenes->IndexOf("Soccer") >= 0 || scenes->IndexOf("TankFlag1") >= 0);
  EXPECT_EQ(usable(tours + "TanksCard"), scenes->IndexOf("TankMap1") >= 0);

  ASSERT_TRUE(m.Click("Tournaments/BigCard"));
  const std::string games = "/Canvas/Buttons/BigTournament/Panel/Games/";
  for (eng::GameObject* b : m.run().Find(games)->transform.children()) {
    auto* pick = b->GetComponent<pg::ChoseButtonScript>();
    bool any = false;
    for (const auto& scene : pick->Choices()) any = any || scenes->IndexOf(scene) >= 0;
    EXPECT_EQ(b->GetComponent<eng::Button>()->interactable, any) << b->name;
    if (!any) {
      EXPECT_FALSE(m.Click(games + b->name)) << b->name;
    }
  }
  auto* panel = m.run().Find("/Canvas/Buttons/BigTournament/Panel/Picker")->GetComponent<pg::BigTournament>();
  EXPECT_EQ(panel->GameCount, 0) << "a greyed game was picked";
  for (const char* b : {"Sumo", "Race", "Sumo"}) ASSERT_TRUE(m.Click(games + b)) << b;
  EXPECT_EQ(m.run().Find(games + "Sumo/Badge/Number")->GetComponent<eng::Text>()->text, "1 3");
  EXPECT_GE(scenes->IndexOf(panel->Levelname[1]), 0) << panel->Levelname[1];

  // Picks that name a missing game (a later round too) start nothing.
  panel->Levelname = {"Sumo", "RaceMap1", "NoSuchGame", "Sumo", "RaceMap2"};
  panel->StartGame();
  m.run().Frames(2);
  EXPECT_EQ(scenes->activeName(), "menu");
  EXPECT_FALSE(m.store().HasKey("IsCups"));
}

}  // namespace

// A map button draws the map its number says, so every card shows the map of its own button (the
// team panel's flag maps once all drew map 1, with a stray "1" under each).
TEST(MenuScene, EveryMapCardShowsItsOwnMap) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  int cards = 0;
  for (eng::GameObject* o : m.run().world().Objects()) {
    auto* image = o ? o->GetComponent<eng::Image>() : nullptr;
    if (!image || image->art.name.rfind("Menu.Map", 0) != 0 || !o->GetComponent<eng::Button>()) continue;
    ++cards;
    std::string digits = o->name.substr(o->name.find_last_not_of("0123456789") + 1);
    if (auto* pick = o->GetComponent<pg::ChoseButtonScript>())
      digits = pick->MyLevelName.substr(pick->MyLevelName.find_last_not_of("0123456789") + 1);
    ASSERT_FALSE(digits.empty()) << o->Path() << " names no map";
    EXPECT_EQ(std::max(1, int(std::lround(image->value))), std::stoi(digits)) << o->Path();
  }
  EXPECT_GE(cards, 6 + 8 + 3 + 2 + 3);  // race, tank, flag, deathmatch maps and the team panel's flags
}
