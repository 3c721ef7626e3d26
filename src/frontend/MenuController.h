#pragma once
// The main menu: resets the session keys, switches its panels as the player answers (game, number
// of people, bots, map or race mode, tournament type), writes the answers into the settings store
// and loads the chosen game by name. Every button is one of the operations below.

#include "engine/engine.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace pg {

class MenuController : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // Panels: 0 game list, 1 player count, 2 run maps, 3 tank maps, 4 race maps, 5 tournament types.
  std::vector<eng::Ref<eng::GameObject>> Cam;
  eng::Ref<eng::GameObject> BotsCam;
  eng::Ref<eng::GameObject> RandomCamera, RandomTanksCamera, BigTournamentCamera, VSTournamentCamera;
  int GameNum = 0;       // the Cam panel that follows the player count when needMap
  bool needMap = false;  // false: the player count (and bots) load LevelName at once
  bool IsSoccer = false;
  std::string LevelName;
  std::array<eng::Ref<eng::GameObject>, 2> GameModeRaceNo, GameModeRaceYes;
  std::array<eng::Ref<eng::GameObject>, 3> GameModeTankNo, GameModeTankYes;
  std::array<eng::Ref<eng::GameObject>, 3> TankMaps;
  std::vector<eng::Ref<eng::GameObject>> VSButton;  // usable with four people only
  eng::Ref<eng::GameObject> VSblackButton;          // greyed stand-in shown otherwise
  eng::Ref<eng::GameObject> CanvasButtons, CanvasHomeUI;
  eng::Ref<eng::GameObject> xiomiTankGames, xiomiTankGamesName, xiomiBankGames, xiomiBankGamesName;
  eng::Ref<eng::AudioSource> Source;  // the object's own source when not set
  eng::ClipRef ButtonSound, ButtonBack;

  // The session keys, in the order the menu deletes them when it is created.
  static std::span<const char* const> SessionKeys();
  // The scene the last button asked to load ("" before any).
  const std::string& RequestedScene() const { return requested_; }

  void Awake() override;
  void Start() override;

  // Game list.
  void SumoGameButton();
  void SoccerGameButton();
  void SeaBattleGameButton();
  void GhostGameButton();
  void BumperGameButton();
  void ColorGameButton();
  void BoxGameButton();
  void NinjaGameButton();
  void ChickenGameButton();
  void BankGameButton();
  void BombGameButton();
  void AirHockeyGameButton();
  void StickmanRun();
  void TankGameButton();
  void RaceGameButton();
  void TournamentButton();
  // Player count and bots.
  void Player1();
  void Player2();
  void Player3();
  void Player4();
  void NeedBotYes();
  void NeedBotNo();
  // Maps.
  void RunMap1();
  void RunMap2();
  void RunMap3();
  void RunMap4();
  void RaceButton1();
  void RaceButton2();
  void RaceButton3();
  void RaceButton4();
  void RaceButton5();
  void RaceButton6();
  void TankButton1();
  void TankButton2();
  void TankButton3();
  void TankButton4();
  void TankButton5();
  void TankButton6();
  void TankButton7();
  void TankButton8();
  void TankButtonDeath1();
  void TankButtonDeath2();
  void TankButtonFlag1();
  void TankButtonFlag2();
  void TankButtonFlag3();
  // Modes.
  void GameMode1Race();
  void GameMode2Race();
  void GameMode1Tank();
  void GameMode2Tank();
  void GameMode3Tank();
  // Tournaments.
  void TournamentRandom();
  void TournamentTanksRandom();
  void TournamentVSButton();
  void TournamentBigButton();
  void BackToTournaments();
  void BackToTournamentsVS();
  // Back and the rest.
  void BackToMainMenu();
  void BackToPlayers();
  // The bot question's back button: to the player count, "NeedBot" 0.
  void BackFromBots();
  void SelectPlayersADs();
  void StartGameClick();

 private:
  void ClickSound();
  void BackSound();
  void ShowCam(int index, bool show);
  static void Show(const eng::Ref<eng::GameObject>& o, bool show);
  void DirectGame(const char* scene);
  void MapGame(int panel);
  void Players(int n);
  void AfterPlayers();
  void Bots(int needBot);
  void Load(const std::string& scene);
  void MapButton(const char* scene);
  void RaceMode(int mode);
  void TankMode(int mode);
  void ShowVS(bool fourPeople);

  std::string requested_;
};

}  // namespace pg
