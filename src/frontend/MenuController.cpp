/*
 * Drives the menu as a chain of panels whose answers are kept in two places. Settings for the game
 * go to PlayerPrefs, while needMap, GameNum, LevelName and IsSoccer remember how to continue after
 * the player count. A game button calls DirectGame or MapGame to set that route. The count buttons
 * and the bot question then follow it, either to a map panel or straight to Load. The back buttons
 * undo both kinds of state, so a new answer needs matching reset code there.
 */
#include "MenuController.h"

#include "FrontendHost.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

namespace {
// Awake and SessionKeys() both read this array, so a key added here is deleted on creation and
// reported to callers without further changes.
constexpr const char* kSessionKeys[] = {keys::NeedBot,
                                        keys::PlayerNumers,
                                        keys::GameMode,
                                        kPlayerCountKeys[0],
                                        kPlayerCountKeys[1],
                                        kPlayerCountKeys[2],
                                        kPlayerCountKeys[3],
                                        kNewCountKeys[0],
                                        kNewCountKeys[1],
                                        kNewCountKeys[2],
                                        kNewCountKeys[3],
                                        keys::IsBigTournament,
                                        keys::TournamentLevelCount,
                                        keys::IsCups};

// Indexes into Cam, so they depend on the panel order set in the scene. Panels 2 to 4 appear as
// plain numbers in the map games' MapGame calls.
constexpr int kGameList = 0, kPlayerCount = 1, kTournamentTypes = 5;
// The TankMaps list each tank mode shows: battle maps, deathmatch maps, flag maps (the scene keeps
// the flag list at index 1 and the deathmatch list at 2).
constexpr int kTankMapsOfMode[3] = {0, 2, 1};
}  // namespace

// The span points into a constant array with static storage, so callers may keep it without owning
// anything.
std::span<const char* const> MenuController::SessionKeys() { return kSessionKeys; }

void MenuController::Awake() {
  // Answers stored by an earlier session are dropped here, before a button can write new ones.
  for (const char* k : kSessionKeys) PlayerPrefs::DeleteKey(k);
  if (!Source) Source = Ref<AudioSource>(GetComponent<AudioSource>());
  // The frame rate follows the display's refresh (vsync), which is what 60 frames a second asks.
}

void MenuController::Start() {
  // The time scale is static, so normal speed is set explicitly, whatever value it held before.
  // This comes before the panel check and therefore happens even with no panels.
  Time::timeScale = 1;
  // With no panels the canvas and channel choices below are skipped too, and those objects keep
  // their scene state.
  if (Cam.empty()) return;
  ShowCam(kGameList, true);
  bool oppo = FrontendHost::ApkChannel() == "oppo";
  // Exactly one of the two canvases starts active. On the matching channel it is the home canvas,
  // and StartGameClick later swaps to the buttons.
  Show(CanvasButtons, !oppo);
  Show(CanvasHomeUI, oppo);
  bool xiaomi = FrontendHost::ApkChannel() == "xiaomi";
  // These four objects stay active on every channel except the matching one. The list holds
  // pointers so the references themselves are not copied.
  for (auto* o : {&xiomiTankGames, &xiomiTankGamesName, &xiomiBankGames, &xiomiBankGamesName}) Show(*o, !xiaomi);
}

// ---- helpers ----

void MenuController::ClickSound() {
  // A missing source or an unset clip makes the click silent, and the handler that called this
  // carries on.
  if (AudioSource* s = Source.get(); s && ButtonSound) s->PlayOneShot(ButtonSound);
}

void MenuController::BackSound() {
  if (AudioSource* s = Source.get(); s && ButtonBack) s->PlayOneShot(ButtonBack);
}

void MenuController::Show(const Ref<GameObject>& o, bool show) {
  if (GameObject* g = o.get()) g->SetActive(show);
}

// Rejects a bad index with a warning instead of reading past the vector. With five entries in Cam,
// index 5 is logged and nothing changes. The sign is tested before the cast because a negative int
// turns into a huge size_t.
void MenuController::ShowCam(int index, bool show) {
  if (index < 0 || size_t(index) >= Cam.size()) {
    Log::Warn(gameObject().Path(), "MenuController: no panel Cam[" + std::to_string(index) + "]");
    return;
  }
  Show(Cam[size_t(index)], show);
}

// The name is recorded first, so RequestedScene() reports it even when there is no current scene
// to perform the load. The banner is hidden on that path as well.
void MenuController::Load(const std::string& scene) {
  requested_ = scene;
  FrontendHost::HideBanner();
  if (auto* s = SceneManager::Current()) s->LoadScene(scene);
}

// Clearing needMap is what makes AfterPlayers and Bots load LevelName instead of opening a panel.
// A GameNum left from an earlier pick is not read by them while needMap is false.
void MenuController::DirectGame(const char* scene) {
  ClickSound();
  FrontendHost::SelectionHaptic();
  needMap = false;
  LevelName = scene;
  ShowCam(kGameList, false);
  ShowCam(kPlayerCount, true);
}

// The panel number is only stored here and shown once the count, and possibly the bot question, is
// answered. It must be a valid Cam index. LevelName keeps its old value, which AfterPlayers and
// Bots ignore while needMap is true.
void MenuController::MapGame(int panel) {
  ClickSound();
  FrontendHost::SelectionHaptic();
  needMap = true;
  GameNum = panel;
  ShowCam(kGameList, false);
  ShowCam(kPlayerCount, true);
}

// Stores the count and nothing more. The caller chooses the next step, because two and three
// people may get the bot question while one and four do not.
void MenuController::Players(int n) {
  ClickSound();
  FrontendHost::SelectionHaptic();
  PlayerPrefs::SetInt(keys::PlayerNumers, n);
}

// One or four people: no bot question.
void MenuController::AfterPlayers() {
  // After TankGameButton GameNum is 3, so Player4 hides Cam[1] and shows Cam[3]. After
  // SumoGameButton needMap is false, so the same press loads "Sumo" directly.
  if (needMap) {
    ShowCam(kPlayerCount, false);
    ShowCam(GameNum, true);
  } else {
    Load(LevelName);
  }
}

// Takes the same fork as AfterPlayers, but hides BotsCam, since Player2 or Player3 has already
// hidden the player count. NeedBot is stored before the load so that it is in place when the scene
// is requested.
void MenuController::Bots(int needBot) {
  ClickSound();
  FrontendHost::SelectionHaptic();
  PlayerPrefs::SetInt(keys::NeedBot, needBot);
  if (needMap) {
    Show(BotsCam, false);
    ShowCam(GameNum, true);
  } else {
    Load(LevelName);
  }
}

// The load is requested at once, so the count, bot and mode answers must be stored before a map
// button is pressed.
void MenuController::MapButton(const char* scene) {
  ClickSound();
  FrontendHost::SelectionHaptic();
  Load(scene);
}

// Sets both looks on every call, so a changed answer is corrected. Going from Player4 back to
// Player2 hides the VSButton objects and brings the greyed one back.
void MenuController::ShowVS(bool fourPeople) {
  Show(VSblackButton, !fourPeople);
  for (auto& b : VSButton) Show(b, fourPeople);
}

// Expects 0 or 1, and any other value would be stored with both "No" looks showing. It plays no
// sound because BackToPlayers also uses it as a reset.
void MenuController::RaceMode(int mode) {
  PlayerPrefs::SetInt(keys::GameMode, mode);
  for (int m = 0; m < 2; ++m) {
    Show(GameModeRaceNo[size_t(m)], m != mode);
    Show(GameModeRaceYes[size_t(m)], m == mode);
  }
}

// Changes looks and map lists only and writes no GameMode. The mode reaches the game through the
// scene name of the map picked next, such as "TankFlag1".
void MenuController::TankMode(int mode) {
  ClickSound();
  for (int m = 0; m < 3; ++m) {
    Show(GameModeTankYes[size_t(m)], m == mode);
    Show(GameModeTankNo[size_t(m)], m != mode);
    // Mode 1 shows TankMaps[2] and mode 2 shows TankMaps[1]. The table must name each list exactly
    // once, otherwise a later pass of the loop would overrule an earlier one.
    Show(TankMaps[size_t(kTankMapsOfMode[m])], m == mode);
  }
}

// ---- game list ----

void MenuController::SumoGameButton() { DirectGame("Sumo"); }
void MenuController::SeaBattleGameButton() { DirectGame("SeaBattle"); }
void MenuController::GhostGameButton() { DirectGame("Ghost"); }
void MenuController::BumperGameButton() { DirectGame("Bumpercar"); }
void MenuController::ColorGameButton() { DirectGame("ColorDash"); }
void MenuController::BoxGameButton() { DirectGame("BoxGame"); }
void MenuController::NinjaGameButton() { DirectGame("Ninja"); }
void MenuController::ChickenGameButton() { DirectGame("ChikkenGame"); }
void MenuController::BankGameButton() { DirectGame("BankGame"); }
void MenuController::BombGameButton() { DirectGame("BomberGame"); }
void MenuController::AirHockeyGameButton() { DirectGame("AirHockey"); }
void MenuController::SoccerGameButton() {
  DirectGame("Soccer");
  // Makes Player2 and Player3 load the game without the bot question. DirectGame does not clear it
  // for other games, so the resets in BackToMainMenu and BackToPlayers matter.
  IsSoccer = true;
}
// The arguments of this and the next two are Cam indexes, so reordering the panels in the scene
// means changing them.
void MenuController::StickmanRun() { MapGame(2); }
void MenuController::TankGameButton() { MapGame(3); }
void MenuController::RaceGameButton() { MapGame(4); }
// Uses the map route with the tournament types as the follow-up panel. The Tournament setting
// stays 1 through BackToPlayers and goes back to 0 in BackToMainMenu.
void MenuController::TournamentButton() {
  MapGame(kTournamentTypes);
  PlayerPrefs::SetInt(keys::Tournament, 1);
}

// ---- player count and bots ----

void MenuController::Player1() {
  // ShowVS runs after the panel switch in each of the four count handlers, so the looks match the
  // latest count whichever route was taken.
  Players(1);
  AfterPlayers();
  ShowVS(false);
}

void MenuController::Player4() {
  Players(4);
  AfterPlayers();
  ShowVS(true);
}

void MenuController::Player2() {
  Players(2);
  // Soccer has its scene name already and skips the question, so NeedBot is not written on this
  // path.
  if (IsSoccer) {
    Load(LevelName);
  } else {
    ShowCam(kPlayerCount, false);
    Show(BotsCam, true);
  }
  ShowVS(false);
}

void MenuController::Player3() {
  // Follows the same route as Player2, and only the stored count differs.
  Players(3);
  if (IsSoccer) {
    Load(LevelName);
  } else {
    ShowCam(kPlayerCount, false);
    Show(BotsCam, true);
  }
  ShowVS(false);
}

void MenuController::NeedBotYes() { Bots(1); }
void MenuController::NeedBotNo() { Bots(0); }

// Withdraws the bot answer but keeps needMap, GameNum and LevelName, so a new player count
// continues with the game already picked.
void MenuController::BackFromBots() {
  BackSound();
  FrontendHost::SelectionHaptic();
  Show(BotsCam, false);
  ShowCam(kPlayerCount, true);
  PlayerPrefs::SetInt(keys::NeedBot, 0);
}

// ---- maps: each loads its scene ----

void MenuController::RunMap1() { MapButton("SampleScene"); }
// These strings go unchanged to LoadScene, so renaming a scene means editing its handler here.
void MenuController::RunMap2() { MapButton("RunMap2"); }
void MenuController::RunMap3() { MapButton("RunMap3"); }
void MenuController::RunMap4() { MapButton("RunMap4"); }
void MenuController::RaceButton1() { MapButton("RaceMap1"); }
void MenuController::RaceButton2() { MapButton("RaceMap2"); }
void MenuController::RaceButton3() { MapButton("RaceMap3"); }
void MenuController::RaceButton4() { MapButton("RaceMap4"); }
void MenuController::RaceButton5() { MapButton("RaceMap5"); }
void MenuController::RaceButton6() { MapButton("RaceMap6"); }
void MenuController::TankButton1() { MapButton("TankMap1"); }
void MenuController::TankButton2() { MapButton("TankMap2"); }
void MenuController::TankButton3() { MapButton("TankMap3"); }
void MenuController::TankButton4() { MapButton("TankMap4"); }
void MenuController::TankButton5() { MapButton("TankMap5"); }
void MenuController::TankButton6() { MapButton("TankMap6"); }
void MenuController::TankButton7() { MapButton("TankMap7"); }
void MenuController::TankButton8() { MapButton("TankMap8"); }
void MenuController::TankButtonDeath1() { MapButton("TankDeathmatch1"); }
void MenuController::TankButtonDeath2() { MapButton("TankDeathmatch2"); }
void MenuController::TankButtonFlag1() { MapButton("TankFlag1"); }
void MenuController::TankButtonFlag2() { MapButton("TankFlag2"); }
void MenuController::TankButtonFlag3() { MapButton("TankFlag3"); }

// ---- modes: a click, no haptic ----

void MenuController::GameMode1Race() {
  // The click is played here because RaceMode is silent, whereas TankMode plays its own.
  ClickSound();
  RaceMode(0);
}
void MenuController::GameMode2Race() {
  ClickSound();
  RaceMode(1);
}
void MenuController::GameMode1Tank() { TankMode(0); }
void MenuController::GameMode2Tank() { TankMode(1); }
void MenuController::GameMode3Tank() { TankMode(2); }

// ---- tournaments ----

void MenuController::TournamentRandom() {
  ClickSound();
  FrontendHost::SelectionHaptic();
  ShowCam(kTournamentTypes, false);
  // The tournament cameras are separate references outside Cam, so ShowCam cannot reach them and
  // Show is used.
  Show(RandomCamera, true);
}

void MenuController::TournamentTanksRandom() {
  ClickSound();
  FrontendHost::SelectionHaptic();
  ShowCam(kTournamentTypes, false);
  Show(RandomTanksCamera, true);
}

void MenuController::TournamentVSButton() {
  ClickSound();
  FrontendHost::SelectionHaptic();
  ShowCam(kTournamentTypes, false);
  Show(VSTournamentCamera, true);
}

// The big tournament panel is shown by the same button's second action in the scene.
void MenuController::TournamentBigButton() {
  ClickSound();
  FrontendHost::SelectionHaptic();
  ShowCam(kTournamentTypes, false);
}

void MenuController::BackToTournaments() {
  BackSound();
  FrontendHost::SelectionHaptic();
  // Without panels there is nothing to return to, so the tournament camera is left as it is too.
  if (Cam.empty()) return;
  ShowCam(kTournamentTypes, true);
  Show(BigTournamentCamera, false);
}

void MenuController::BackToTournamentsVS() {
  BackSound();
  FrontendHost::SelectionHaptic();
  // Differs from BackToTournaments only in the camera it closes.
  if (Cam.empty()) return;
  ShowCam(kTournamentTypes, true);
  Show(VSTournamentCamera, false);
}

// ---- back ----

void MenuController::BackToMainMenu() {
  BackSound();
  FrontendHost::SelectionHaptic();
  // Only the panel changes depend on Cam. The resets below run regardless, so no tournament, bot
  // or soccer choice leaks into the next game.
  if (!Cam.empty()) {
    ShowCam(kGameList, true);
    ShowCam(kPlayerCount, false);
  }
  PlayerPrefs::SetInt(keys::Tournament, 0);
  PlayerPrefs::SetInt(keys::NeedBot, 0);
  IsSoccer = false;
  FrontendHost::HideBanner();
}

// Relies on GameNum still naming the open panel, as MapGame set it. RaceMode(0) stores GameMode 0
// whichever map panel is being left, and needMap stays set so the next count reopens the same
// panel.
void MenuController::BackToPlayers() {
  ClickSound();
  RaceMode(0);
  IsSoccer = false;
  BackSound();
  ShowCam(kPlayerCount, true);
  ShowCam(GameNum, false);
  FrontendHost::SelectionHaptic();
  PlayerPrefs::SetInt(keys::NeedBot, 0);
}

void MenuController::SelectPlayersADs() { FrontendHost::ShowBannerAndInterstitial(); }

// Ends in the canvas state that the other channels have from Start.
void MenuController::StartGameClick() {
  FrontendHost::SelectionHaptic();
  Show(CanvasButtons, true);
  Show(CanvasHomeUI, false);
}

void MenuController::Register(eng::Module& m) {
  using M = MenuController;
  auto menu = m.Type<M>("MenuController");
  // The route members are registered beside the object references, so their names here must stay
  // in step with the class.
  menu.Field("Cam", &M::Cam)
      .Field("BotsCam", &M::BotsCam)
      .Field("RandomCamera", &M::RandomCamera)
      .Field("RandomTanksCamera", &M::RandomTanksCamera)
      .Field("BigTournamentCamera", &M::BigTournamentCamera)
      .Field("VSTournamentCamera", &M::VSTournamentCamera)
      .Field("GameNum", &M::GameNum)
      .Field("needMap", &M::needMap)
      .Field("IsSoccer", &M::IsSoccer)
      .Field("LevelName", &M::LevelName)
      .Field("GameModeRaceNo", &M::GameModeRaceNo)
      .Field("GameModeRaceYes", &M::GameModeRaceYes)
      .Field("GameModeTankNo", &M::GameModeTankNo)
      .Field("GameModeTankYes", &M::GameModeTankYes)
      .Field("TankMaps", &M::TankMaps)
      .Field("VSButton", &M::VSButton)
      .Field("VSblackButton", &M::VSblackButton)
      .Field("CanvasButtons", &M::CanvasButtons)
      .Field("CanvasHomeUI", &M::CanvasHomeUI)
      .Field("xiomiTankGames", &M::xiomiTankGames)
      .Field("xiomiTankGamesName", &M::xiomiTankGamesName)
      .Field("xiomiBankGames", &M::xiomiBankGames)
      .Field("xiomiBankGamesName", &M::xiomiBankGamesName)
      .Field("Source", &M::Source)
      .Field("ButtonSound", &M::ButtonSound)
      .Field("ButtonBack", &M::ButtonBack);
  // Every entry has the same pointer type, so a handler must take no arguments and return nothing.
  // A new button needs a line here as well as its declaration, or it is not registered as an
  // operation.
  const std::pair<const char*, void (M::*)()> ops[] = {
      {"SumoGameButton", &M::SumoGameButton},
      {"SoccerGameButton", &M::SoccerGameButton},
      {"SeaBattleGameButton", &M::SeaBattleGameButton},
      {"GhostGameButton", &M::GhostGameButton},
      {"BumperGameButton", &M::BumperGameButton},
      {"ColorGameButton", &M::ColorGameButton},
      {"BoxGameButton", &M::BoxGameButton},
      {"NinjaGameButton", &M::NinjaGameButton},
      {"ChickenGameButton", &M::ChickenGameButton},
      {"BankGameButton", &M::BankGameButton},
      {"BombGameButton", &M::BombGameButton},
      {"AirHockeyGameButton", &M::AirHockeyGameButton},
      {"StickmanRun", &M::StickmanRun},
      {"TankGameButton", &M::TankGameButton},
      {"RaceGameButton", &M::RaceGameButton},
      {"TournamentButton", &M::TournamentButton},
      {"Player1", &M::Player1},
      {"Player2", &M::Player2},
      {"Player3", &M::Player3},
      {"Player4", &M::Player4},
      {"NeedBotYes", &M::NeedBotYes},
      {"NeedBotNo", &M::NeedBotNo},
      {"RunMap1", &M::RunMap1},
      {"RunMap2", &M::RunMap2},
      {"RunMap3", &M::RunMap3},
      {"RunMap4", &M::RunMap4},
      {"RaceButton1", &M::RaceButton1},
      {"RaceButton2", &M::RaceButton2},
      {"RaceButton3", &M::RaceButton3},
      {"RaceButton4", &M::RaceButton4},
      {"RaceButton5", &M::RaceButton5},
      {"RaceButton6", &M::RaceButton6},
      {"TankButton1", &M::TankButton1},
      {"TankButton2", &M::TankButton2},
      {"TankButton3", &M::TankButton3},
      {"TankButton4", &M::TankButton4},
      {"TankButton5", &M::TankButton5},
      {"TankButton6", &M::TankButton6},
      {"TankButton7", &M::TankButton7},
      {"TankButton8", &M::TankButton8},
      {"TankButtonDeath1", &M::TankButtonDeath1},
      {"TankButtonDeath2", &M::TankButtonDeath2},
      {"TankButtonFlag1", &M::TankButtonFlag1},
      {"TankButtonFlag2", &M::TankButtonFlag2},
      {"TankButtonFlag3", &M::TankButtonFlag3},
      {"GameMode1Race", &M::GameMode1Race},
      {"GameMode2Race", &M::GameMode2Race},
      {"GameMode1Tank", &M::GameMode1Tank},
      {"GameMode2Tank", &M::GameMode2Tank},
      {"GameMode3Tank", &M::GameMode3Tank},
      {"TournamentRandom", &M::TournamentRandom},
      {"TournamentTanksRandom", &M::TournamentTanksRandom},
      {"TournamentVSButton", &M::TournamentVSButton},
      {"TournamentBigButton", &M::TournamentBigButton},
      {"BackToTournaments", &M::BackToTournaments},
      {"BackToTournamentsVS", &M::BackToTournamentsVS},
      {"BackToMainMenu", &M::BackToMainMenu},
      {"BackToPlayers", &M::BackToPlayers},
      {"BackFromBots", &M::BackFromBots},
      {"SelectPlayersADs", &M::SelectPlayersADs},
      {"StartGameClick", &M::StartGameClick},
  };
  for (auto& [name, fn] : ops) menu.Op(name, fn);
}

}  // namespace pg
