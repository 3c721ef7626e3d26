// The menu's operations on the real menu scene: what each writes, which panels it switches, the
// scene it asks for, and its sounds and haptics.
#include "FrontendFixture.h"

#include <map>

namespace {
using pgtest::MenuRun;
using pgtest::ServiceRecorder;

// Runs "Op" on the menu controller, or "/Path:Op" on the object at a path.
void Step(MenuRun& m, const std::string& step) {
  // The first colon splits the step: "/Canvas/Buttons/BigTournament:Show" calls Show on the object
  // at that path. A step without a colon is an operation of the menu controller itself.
  auto colon = step.find(':');
  if (colon == std::string::npos) {
    // A failed ASSERT leaves only this helper. The calling test goes on to its next line, with the
    // failure recorded.
    ASSERT_TRUE(m.menu()->Call(step)) << step;
    return;
  }
  eng::GameObject* o = m.run().Find(step.substr(0, colon));
  ASSERT_NE(o, nullptr) << step;
  std::string op = step.substr(colon + 1);
  bool called = false;
  for (auto& b : o->behaviours())
    if (b->type() && b->type()->FindOp(op)) called = b->Call(op);
  ASSERT_TRUE(called) << step;
}

// One row of the operations table. The fields are filled by position, so their order is fixed by
// the rows of kOps. Writes, shown and hidden check just what they name, and an empty list claims
// nothing. The scene, the sounds and the three counters are compared every time, so leaving them
// at their defaults states that none of these happened.
struct OpCase {
  const char* name;
  std::vector<std::string> before;  // run first, not checked
  std::string op;
  // Store keys with the whole number each must hold after the operation.
  std::map<std::string, int> writes;
  // Paths under /Canvas/Buttons, or absolute ones. Each check looks at the object's own switch,
  // not at its parents, so "Tournaments/VSLocked" can count as shown while the Tournaments panel
  // around it is hidden.
  std::vector<std::string> shown, hidden;
  std::string load;  // the scene asked for ("" = none)
  // Clip names in the order played, from the checked operation alone.
  std::vector<std::string> sounds;
  // How often the selection haptic, the banner's hiding and the banner with interstitial were
  // requested.
  int haptics = 0, bannerHides = 0, adsShown = 0;
};

// The rows follow one path: game, number of people, bots, then maps or the game itself. One or
// four people skip the bot question. Two or three get it, except in soccer, which loads at once.
// Run, race and tanks end at their map panels, the others at a scene. Only four people open
// VSCard; with fewer, VSLocked takes its place. BigTournament stays hidden after its own button,
// so the row that goes back from it first shows the panel by hand.
const OpCase kOps[] = {
    {"GameButtonOpensPlayerCount", {}, "SumoGameButton", {}, {"Players"}, {"GameList"}, "", {"Game.Click"}, 1},
    {"MapGameOpensPlayerCount", {}, "RaceGameButton", {}, {"Players"}, {"GameList"}, "", {"Game.Click"}, 1},
    {"TournamentButtonMarksTheBranch",
     {},
     "TournamentButton",
     {{"Tournament", 1}},
     {"Players"},
     {"GameList"},
     "",
     {"Game.Click"},
     1},
    {"OnePersonLoadsAtOnce",
     {"SumoGameButton"},
     "Player1",
     {{"PlayerNumers", 1}},
     {"Tournaments/VSLocked"},
     {"Bots", "Tournaments/VSCard"},
     "Sumo",
     {"Game.Click"},
     1,
     1},
    {"FourPeopleLoadAtOnce",
     {"SumoGameButton"},
     "Player4",
     {{"PlayerNumers", 4}},
     {"Tournaments/VSCard"},
     {"Bots", "Tournaments/VSLocked"},
     "Sumo",
     {"Game.Click"},
     1,
     1},
    {"TwoPeopleAreAskedAboutBots",
     {"SumoGameButton"},
     "Player2",
     {{"PlayerNumers", 2}},
     {"Bots", "Tournaments/VSLocked"},
     {"Players", "Tournaments/VSCard"},
     "",
     {"Game.Click"},
     1},
    {"ThreePeopleAreAskedAboutBots",
     {"GhostGameButton"},
     "Player3",
     {{"PlayerNumers", 3}},
     {"Bots"},
     {"Players"},
     "",
     {"Game.Click"},
     1},
    {"SoccerWithTwoLoadsAtOnce",
     {"SoccerGameButton"},
     "Player2",
     {{"PlayerNumers", 2}},
     {},
     {"Bots"},
     "Soccer",
     {"Game.Click"},
     1,
     1},
    {"SoccerWithThreeLoadsAtOnce",
     {"SoccerGameButton"},
     "Player3",
     {{"PlayerNumers", 3}},
     {},
     {"Bots"},
     "Soccer",
     {"Game.Click"},
     1,
     1},
    {"BotsYesLoadsTheGame",
     {"SumoGameButton", "Player2"},
     "NeedBotYes",
     {{"NeedBot", 1}},
     {},
     {},
     "Sumo",
     {"Game.Click"},
     1,
     1},
    {"BotsNoLoadsTheGame",
     {"SumoGameButton", "Player3"},
     "NeedBotNo",
     {{"NeedBot", 0}},
     {},
     {},
     "Sumo",
     {"Game.Click"},
     1,
     1},
    {"RunWithOneGoesToItsMaps",
     {"StickmanRun"},
     "Player1",
     {{"PlayerNumers", 1}},
     {"RunMaps"},
     {"Players"},
     "",
     {"Game.Click"},
     1},
    {"TanksWithFourGoToTheirMaps",
     {"TankGameButton"},
     "Player4",
     {{"PlayerNumers", 4}},
     {"TankMaps"},
     {"Players"},
     "",
     {"Game.Click"},
     1},
    {"RaceBotsAnswerGoesToItsMaps",
     {"RaceGameButton", "Player3"},
     "NeedBotYes",
     {{"NeedBot", 1}},
     {"RaceMaps"},
     {"Bots"},
     "",
     {"Game.Click"},
     1},
    {"TournamentWithFourShowsTheTypes",
     {"TournamentButton"},
     "Player4",
     {{"PlayerNumers", 4}},
     {"Tournaments", "Tournaments/VSCard"},
     {"Players", "Tournaments/VSLocked"},
     "",
     {"Game.Click"},
     1},
    {"RaceMode2",
     {},
     "GameMode2Race",
     {{"GameMode", 1}},
     {"RaceMaps/Mode1/No", "RaceMaps/Mode2/Yes"},
     {"RaceMaps/Mode1/Yes", "RaceMaps/Mode2/No"},
     "",
     {"Game.Click"},
     0},
    {"RaceMode1",
     {"GameMode2Race"},
     "GameMode1Race",
     {{"GameMode", 0}},
     {"RaceMaps/Mode1/Yes", "RaceMaps/Mode2/No"},
     {"RaceMaps/Mode1/No", "RaceMaps/Mode2/Yes"},
     "",
     {"Game.Click"},
     0},
    {"TankMode2ShowsDeathmatchMaps",
     {},
     "GameMode2Tank",
     {},
     {"TankMaps/Mode1/No", "TankMaps/Mode2/Yes", "TankMaps/Mode3/No", "TankMaps/DeathMaps"},
     {"TankMaps/Mode1/Yes", "TankMaps/Mode2/No", "TankMaps/Mode3/Yes", "TankMaps/BattleMaps", "TankMaps/FlagMaps"},
     "",
     {"Game.Click"},
     0},
    {"TankMode3ShowsFlagMaps",
     {},
     "GameMode3Tank",
     {},
     {"TankMaps/Mode1/No", "TankMaps/Mode2/No", "TankMaps/Mode3/Yes", "TankMaps/FlagMaps"},
     {"TankMaps/Mode3/No", "TankMaps/BattleMaps", "TankMaps/DeathMaps"},
     "",
     {"Game.Click"},
     0},
    {"TankMode1ShowsBattleMaps",
     {"GameMode3Tank"},
     "GameMode1Tank",
     {},
     {"TankMaps/Mode1/Yes", "TankMaps/BattleMaps"},
     {"TankMaps/Mode1/No", "TankMaps/Mode3/Yes", "TankMaps/FlagMaps", "TankMaps/DeathMaps"},
     "",
     {"Game.Click"},
     0},
    {"RandomTournament",
     {"TournamentButton", "Player4"},
     "TournamentRandom",
     {},
     {"RandomTournament"},
     {"Tournaments"},
     "",
     {"Game.Click"},
     1},
    {"RandomTanksTournament",
     {"TournamentButton", "Player4"},
     "TournamentTanksRandom",
     {},
     {"RandomTanksTournament"},
     {"Tournaments"},
     "",
     {"Game.Click"},
     1},
    {"TwoTeamTournament",
     {"TournamentButton", "Player4"},
     "TournamentVSButton",
     {},
     {"VSTournament"},
     {"Tournaments"},
     "",
     {"Game.Click"},
     1},
    {"BigTournamentOnlyHidesTheTypes",
     {"TournamentButton", "Player4"},
     "TournamentBigButton",
     {},
     {},
     {"Tournaments", "BigTournament"},
     "",
     {"Game.Click"},
     1},
    {"BackFromBigTournament",
     {"TournamentButton", "Player4", "TournamentBigButton", "/Canvas/Buttons/BigTournament:Show"},
     "BackToTournaments",
     {},
     {"Tournaments"},
     {"BigTournament"},
     "",
     {"Game.Back"},
     1},
    {"BackFromTwoTeamTournament",
     {"TournamentButton", "Player4", "TournamentVSButton"},
     "BackToTournamentsVS",
     {},
     {"Tournaments"},
     {"VSTournament"},
     "",
     {"Game.Back"},
     1},
    {"BackToMainMenu",
     {"TournamentButton"},
     "BackToMainMenu",
     {{"Tournament", 0}, {"NeedBot", 0}},
     {"GameList"},
     {"Players"},
     "",
     {"Game.Back"},
     1,
     1},
    {"BackToPlayersResetsModeAndBots",
     {"RaceGameButton", "Player2", "NeedBotYes", "GameMode2Race"},
     "BackToPlayers",
     {{"GameMode", 0}, {"NeedBot", 0}},
     {"Players", "RaceMaps/Mode1/Yes", "RaceMaps/Mode2/No"},
     {"RaceMaps", "Bots", "RaceMaps/Mode1/No", "RaceMaps/Mode2/Yes"},
     "",
     {"Game.Click", "Game.Back"},
     1},
    {"BackFromBots",
     {"SumoGameButton", "Player2"},
     "BackFromBots",
     {{"NeedBot", 0}},
     {"Players"},
     {"Bots"},
     "",
     {"Game.Back"},
     1},
    {"SelectPlayersAds", {}, "SelectPlayersADs", {}, {}, {}, "", {}, 0, 0, 1},
    {"StartGameClick", {}, "StartGameClick", {}, {"/Canvas/Buttons"}, {"/Canvas/HomeUI"}, "", {}, 1},
};

class MenuOps : public testing::TestWithParam<OpCase> {};

// Brings a fresh menu to the state the row starts from, performs one operation and compares
// everything it caused. Each row has its own MenuRun, so rows do not depend on their order.
TEST_P(MenuOps, WritesSwitchesAndFeedback) {
  const OpCase& c = GetParam();
  MenuRun m;
  ASSERT_TRUE(m.Open());
  for (auto& s : c.before) Step(m, s);
  // Called for its side effect: reading the sounds also clears them, so the clicks of the
  // preparing steps are not counted below.
  m.Sounds();
  // Created only now, so its counters start at zero for the checked operation and miss the banner
  // and haptic requests made by the opening and the steps before. When it goes out of scope it
  // puts the earlier hooks back.
  ServiceRecorder rec;
  Step(m, c.op);
  for (auto& [k, v] : c.writes) EXPECT_EQ(m.store().GetInt(k), v) << k;
  for (auto& p : c.shown) EXPECT_TRUE(m.Shown(p)) << p;
  for (auto& p : c.hidden) EXPECT_FALSE(m.Shown(p)) << p;
  // Compared for every row: an empty name means the operation stayed in the menu, as when two
  // people are first asked about bots.
  EXPECT_EQ(m.menu()->RequestedScene(), c.load);
  EXPECT_EQ(m.Sounds(), c.sounds);
  EXPECT_EQ(rec.selection, c.haptics);
  EXPECT_EQ(rec.hideBanner, c.bannerHides);
  EXPECT_EQ(rec.bannerAndInterstitial, c.adsShown);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MenuOps, testing::ValuesIn(kOps), [](const auto& info) { return info.param.name; });

// Each game button, then one person: the scene that loads.
TEST(MenuGames, EachGameButtonLoadsItsScene) {
  // None of these games has a map panel, so choosing one person is enough to ask for the scene.
  const std::pair<const char*, const char*> games[] = {
      {"SumoGameButton", "Sumo"},     {"SoccerGameButton", "Soccer"},    {"SeaBattleGameButton", "SeaBattle"},
      {"GhostGameButton", "Ghost"},   {"BumperGameButton", "Bumpercar"}, {"ColorGameButton", "ColorDash"},
      {"BoxGameButton", "BoxGame"},   {"NinjaGameButton", "Ninja"},      {"ChickenGameButton", "ChikkenGame"},
      {"BankGameButton", "BankGame"}, {"BombGameButton", "BomberGame"}};
  // One menu serves all the games. The steps run no frames, so a requested scene does not take the
  // menu's place before the next pair.
  MenuRun m;
  ASSERT_TRUE(m.Open());
  for (auto [op, scene] : games) {
    Step(m, op);
    Step(m, "Player1");
    EXPECT_EQ(m.menu()->RequestedScene(), scene) << op;
    // Returns to the game list and undoes what the game's button set, such as IsSoccer, so the
    // next pair starts clean.
    Step(m, "BackToMainMenu");
  }
}

TEST(MenuGames, EachMapButtonLoadsItsScene) {
  // The number in the button's name is also the number of the scene, except for RunMap1, which
  // loads SampleScene.
  const std::pair<const char*, const char*> maps[] = {{"RunMap1", "SampleScene"},
                                                      {"RunMap2", "RunMap2"},
                                                      {"RunMap3", "RunMap3"},
                                                      {"RunMap4", "RunMap4"},
                                                      {"RaceButton1", "RaceMap1"},
                                                      {"RaceButton2", "RaceMap2"},
                                                      {"RaceButton3", "RaceMap3"},
                                                      {"RaceButton4", "RaceMap4"},
                                                      {"RaceButton5", "RaceMap5"},
                                                      {"RaceButton6", "RaceMap6"},
                                                      {"TankButton1", "TankMap1"},
                                                      {"TankButton2", "TankMap2"},
                                                      {"TankButton3", "TankMap3"},
                                                      {"TankButton4", "TankMap4"},
                                                      {"TankButton5", "TankMap5"},
                                                      {"TankButton6", "TankMap6"},
                                                      {"TankButton7", "TankMap7"},
                                                      {"TankButton8", "TankMap8"},
                                                      {"TankButtonDeath1", "TankDeathmatch1"},
                                                      {"TankButtonDeath2", "TankDeathmatch2"},
                                                      {"TankButtonFlag1", "TankFlag1"},
                                                      {"TankButtonFlag2", "TankFlag2"},
                                                      {"TankButtonFlag3", "TankFlag3"}};
  MenuRun m;
  ASSERT_TRUE(m.Open());
  for (auto [op, scene] : maps) {
    // A new recorder for each map, so the expected count of 1 belongs to this button alone.
    ServiceRecorder rec;
    // The map operations are called straight from the first screen. They need neither a chosen
    // game nor a number of people to ask for their scene.
    Step(m, op);
    EXPECT_EQ(m.menu()->RequestedScene(), scene) << op;
    EXPECT_EQ(rec.hideBanner, 1) << op;
    // Reading the sounds clears them, so each map must show exactly one click of its own.
    EXPECT_EQ(m.Sounds(), std::vector<std::string>{"Game.Click"}) << op;
  }
}

TEST(MenuEdgeCases, SoccerThenBackThenAnotherGameAsksAboutBotsAgain) {
  MenuRun m;
  ASSERT_TRUE(m.Open());
  Step(m, "SoccerGameButton");
  Step(m, "BackToMainMenu");
  // If the flag survived the way back, two people choosing Sumo would skip the bot question and
  // load at once, as they do in soccer.
  EXPECT_FALSE(m.menu()->IsSoccer);
  Step(m, "SumoGameButton");
  Step(m, "Player2");
  EXPECT_TRUE(m.Shown("Bots"));
  // Nothing may be requested until the bot question is answered.
  EXPECT_EQ(m.menu()->RequestedScene(), "");
}

TEST(MenuEdgeCases, OneOrFourPeopleNeverAnswerTheBotQuestion) {
  for (const char* players : {"Player1", "Player4"}) {
    MenuRun m;
    m.store().SetInt("NeedBot", 1);  // left over from an earlier session
    ASSERT_TRUE(m.Open());
    // Race leads to a map panel, so the test can see that the bot question was skipped and the
    // maps came up in its place.
    Step(m, "RaceGameButton");
    Step(m, players);
    EXPECT_FALSE(m.Shown("Bots")) << players;
    EXPECT_TRUE(m.Shown("RaceMaps")) << players;
    // The key must be gone, not just 0; otherwise the old 1 would still be stored when the match
    // starts. The check comes after the whole path, so it does not tell which step removes the
    // key.
    EXPECT_FALSE(m.store().HasKey("NeedBot")) << players;
  }
}

TEST(MenuEdgeCases, StartPutsGameTimeBackToNormalSpeed) {
  MenuRun m;
  // The time scale is global, not part of the scene. It is set after the run is built and before
  // the menu opens, so the value of 1 below has to come from opening the menu.
  eng::Time::timeScale = 0;  // a game left paused
  ASSERT_TRUE(m.Open());
  EXPECT_EQ(eng::Time::timeScale, 1);
}

// What one distribution channel shows: whether the home screen comes before the buttons, and
// whether the tank and bank cards are offered.
struct ChannelCase {
  const char* channel;
  bool home, tankAndBank;
};

class MenuChannels : public testing::TestWithParam<ChannelCase> {};

// Opens the menu under a host that reports the row's channel, checks which screen is up and which
// cards are on, and then leaves the home screen through its play button where there is one.
TEST_P(MenuChannels, ChannelPicksTheScreensAndButtons) {
  const ChannelCase& c = GetParam();
  // Installed before the menu opens, so the channel is known when the menu picks its screens.
  // Being declared first, it is also removed last, after the menu run is gone.
  pgtest::UseHost host(std::make_shared<pgtest::ChannelHost>(c.channel));
  MenuRun m;
  ASSERT_TRUE(m.Open());
  EXPECT_EQ(m.Shown("/Canvas/HomeUI"), c.home);
  // Exactly one of the two screens is on at the start.
  EXPECT_EQ(m.Shown("/Canvas/Buttons"), !c.home);
  // The list's own switch is on for every channel, even while the Buttons object above it is
  // hidden behind the home screen.
  EXPECT_TRUE(m.Shown("GameList"));
  for (const char* p :
       {"GameList/TankCard", "GameList/TankCard/Caption", "GameList/BankCard", "GameList/BankCard/Caption"})
    EXPECT_EQ(m.Shown(p), c.tankAndBank) << p;
  if (c.home) {
    // This goes through the real button, so it also checks that the button is wired to the
    // operation that the StartGameClick row calls directly.
    ASSERT_TRUE(m.Click("/Canvas/HomeUI/PlayButton"));
    EXPECT_TRUE(m.Shown("/Canvas/Buttons"));
    EXPECT_FALSE(m.Shown("/Canvas/HomeUI"));
  }
}

// The last row differs from the second only in the case of one letter and gets no home screen, so
// channel names are matched exactly. The third shows that the cards can be hidden without a home
// screen.
INSTANTIATE_TEST_SUITE_P(Table, MenuChannels,
                         testing::Values(ChannelCase{"", false, true}, ChannelCase{"oppo", true, true},
                                         ChannelCase{"xiaomi", false, false}, ChannelCase{"Oppo", false, true}));

// Here the controller has a sound source and the back clip, and no panel is assigned. Each
// operation must pass over the panels it would switch, without a crash or a warning, and still
// play its sound.
TEST(MenuEdgeCases, AMenuWithoutPanelsOnlyPlaysItsSounds) {
  pgtest::GameRun run;
  eng::GameObject* o = run.world().Create("Menu");
  auto* source = o->AddComponent<eng::AudioSource>();
  auto* menu = o->AddComponent<pg::MenuController>();
  menu->Source = eng::Ref<eng::AudioSource>(source);
  menu->ButtonBack = eng::ClipRef{"Game.Back"};
  // Quiet mode is a static setting, so it is switched off again below, before the checks, and does
  // not reach later tests.
  eng::Log::SetQuiet(true);
  // The counter is global and may already be above zero, so only the difference counts.
  int warnings = eng::Log::WarningCount();
  run.Frames(1);
  menu->BackToTournaments();
  menu->BackToMainMenu();
  eng::Log::SetQuiet(false);
  EXPECT_EQ(eng::Log::WarningCount(), warnings);
  // One back sound for each of the two operations, which also means that the menu's first frame
  // played nothing.
  EXPECT_EQ(run.engine().audio().Played().size(), 2u);
}

}  // namespace
