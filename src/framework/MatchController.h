#pragma once
// The match lifecycle every game's controller follows: seats and bots from the settings store, the
// start calls, the end check, the game-over steps, tournament points and the end-of-match buttons.

#include "MatchRules.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

class MatchController : public eng::Behaviour {
 public:
  // Scene fields.
  std::array<eng::Ref<eng::GameObject>, kSeats> Player;
  eng::Ref<eng::GameObject> GameOverPanel, GameOverTie, GameOverButtons, BGMusic, TimerAnimation;
  std::array<eng::Ref<eng::GameObject>, kSeats> WinObject;
  eng::Ref<eng::AudioSource> Source;
  eng::ClipRef ButtonSound, SoundGo;
  // Timed games.
  std::vector<eng::Ref<eng::Text>> TimerText;
  eng::ClipRef TimerSound;

  // State.
  int PlayerNumers = 0;
  int NeedBot = 0;
  std::vector<eng::Ref<eng::GameObject>> ActivePlayers;
  std::vector<eng::Ref<eng::GameObject>> Players;
  int ListNumber = 0;
  std::vector<std::string> Names;
  bool IsStart = false;
  bool IsGameOver = false;
  bool IsRedTrue = false, IsBlueTrue = false, IsGreenTrue = false, IsYellowTrue = false;
  float time = 0;
  float CountDownSoundTimer = 2;

  // The running scene's controller, or null.
  static MatchController* Current();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Operations (named: delayed calls and buttons use them).
  void StartAnimation();
  void StartGame();
  void AddName(const std::string& name);
  void IGameOver();
  void GameOver();
  void GetButtons();
  void GetCount();
  void MainMenuButton();
  void RestartButton();
  void StartCoundownTimer();
  void UpdateTimer();

  bool winnerFlag(int seat) const;
  void setWinnerFlag(int seat, bool v);
  // Seats whose win banner shows.
  std::vector<std::string> ShownWinners() const;
  bool DrawShown() const;

 protected:
  // How a game marks bots and enables movement on its player objects.
  virtual void SetBot(eng::GameObject& player, bool bot) = 0;
  virtual void SetMove(eng::GameObject& player, bool move) = 0;
  // Timed games count down from this many seconds (0 = an elimination game).
  virtual float GameLength() const { return 0; }
  virtual std::string ScoreboardScene() const { return "TournamentScene"; }
  // Per-seat scores of games ranked by score (timed games).
  virtual std::array<int, kSeats> Scores() const { return {}; }
  // Points of a timed game; the default is the score ranking.
  virtual void AwardTimedPoints();
  // The main-menu button loads the menu by position (one game loads it by name).
  virtual bool MenuByName() const { return false; }

  void WritePoints(int seat, int points);
  int IsCups() const;
};

// Adds the shared fields and operations to a controller type's registration.
template <class T>
void RegisterMatchController(eng::TypeBuilder<T> b) {
  b.Field("Player", &MatchController::Player)
      .Field("GameOverPanel", &MatchController::GameOverPanel)
      .Field("GameOverTie", &MatchController::GameOverTie)
      .Field("GameOverButtons", &MatchController::GameOverButtons)
      .Field("BGMusic", &MatchController::BGMusic)
      .Field("TimerAnimation", &MatchController::TimerAnimation)
      .Field("WinObject", &MatchController::WinObject)
      .Field("Source", &MatchController::Source)
      .Field("ButtonSound", &MatchController::ButtonSound)
      .Field("SoundGo", &MatchController::SoundGo)
      .Field("TimerText", &MatchController::TimerText)
      .Field("TimerSound", &MatchController::TimerSound)
      .Op("StartAnimation", &MatchController::StartAnimation)
      .Op("StartGame", &MatchController::StartGame)
      .Op("IGameOver", &MatchController::IGameOver)
      .Op("GameOver", &MatchController::GameOver)
      .Op("GetButtons", &MatchController::GetButtons)
      .Op("GetCount", &MatchController::GetCount)
      .Op("MainMenuButton", &MatchController::MainMenuButton)
      .Op("RestartButton", &MatchController::RestartButton)
      .Op("StartCoundownTimer", &MatchController::StartCoundownTimer)
      .Op("UpdateTimer", &MatchController::UpdateTimer);
}

}  // namespace pg
