#pragma once
// The match lifecycle every game's controller follows: seats and bots from the settings store, the
// start calls, the end check, the game-over steps, tournament points and the end-of-match buttons.
// A game derives from it (or from one of its kinds: ScoreMatch, TeamMatch) and overrides the hooks
// below; everything else is shared.

#include "MatchRules.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pg {

class MatchController : public eng::Behaviour {
 public:
  // Scene fields.
  std::array<eng::Ref<eng::GameObject>, kSeats> Player;  // each seat's player object, inactive at first
  eng::Ref<eng::GameObject> GameOverPanel, GameOverTie, GameOverButtons, BGMusic, TimerAnimation;
  std::array<eng::Ref<eng::GameObject>, kSeats> WinObject;  // each seat's win banner
  eng::Ref<eng::AudioSource> Source;                        // the controller's own (default: on its object)
  eng::ClipRef ButtonSound, SoundGo;
  // Timed games.
  std::vector<eng::Ref<eng::Text>> TimerText;  // every label showing the time left
  eng::ClipRef TimerSound;                     // the warning at two seconds left

  // State.
  int PlayerNumers = 0;
  int NeedBot = 0;
  std::vector<eng::Ref<eng::GameObject>> ActivePlayers;  // tagged "Player" once the seats are active
  std::vector<eng::Ref<eng::GameObject>> Players;        // those still in the match
  int ListNumber = 0;
  std::vector<std::string> Names;  // the elimination list, first knocked out first
  bool IsStart = false;
  bool IsGameOver = false;
  std::array<bool, kSeats> WinnerFlag{};  // set when a seat is awarded the win in a tournament
  float time = 0;                         // seconds left on a timed game's clock
  float CountDownSoundTimer = 2;

  // The running scene's controller (the one on its main camera), or null.
  static MatchController* Current();
  // The running scene's controller when it is a T, or null.
  template <class T>
  static T* Current() {
    return dynamic_cast<T*>(Current());
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Operations (named: delayed calls and buttons use them).
  void StartAnimation();
  // The release: sets IsStart and lets every player move. Games that start more at the signal (a
  // first spawn, a clock of their own) add to it; one with its own release replaces it.
  virtual void StartGame();
  void AddName(const std::string& name);
  // Game over of games that end when one player is left; runs once.
  virtual void IGameOver();
  // Game over of timed games (and of games that end on their own event); runs once.
  virtual void GameOver();
  void GetButtons();
  void GetCount();
  void MainMenuButton();
  void RestartButton();
  void StartCoundownTimer();
  void UpdateTimer();

  // Who plays a seat, once the seats are active (Start); the match screen shows "BOT" in a bot
  // seat's corner and hides its control.
  enum class SeatRole { Empty, Person, Bot };
  SeatRole RoleOf(int seat) const;
  // A seat in play that is out of the match: its corner shows "OUT" and its control hides. A game
  // whose player objects stay in the scene when they are out calls MarkSeatOut (it lasts) or
  // overrides SeatIsOut.
  void MarkSeatOut(int seat);
  bool IsSeatOut(int seat) const;
  // Where a seat's shape sits on its character (world units), or nullopt while the seat has no
  // character on the field.
  std::optional<eng::Vec2> MarkSpot(int seat) const;
  // True from the first game over on (the match screen drops its pause button then).
  bool GameOverBegun() const { return gameOverBegun_; }

  // Seats whose win banner shows, and whether the draw banner does (what a run reports).
  std::vector<std::string> ShownWinners() const;
  bool DrawShown() const;

  // The fields and operations of every controller, for a game's registration:
  // MatchController::Fields(m.Type<SumoGameController>("SumoGameController")).
  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b);

  // The scoreboard a tournament goes on to; "" for a game played as a single match only, which ends
  // on its end buttons whatever "IsCups" holds.
  virtual std::string ScoreboardScene() const { return "TournamentScene"; }

 protected:
  // How a game marks bots and enables movement on its player objects.
  virtual void SetBot(eng::GameObject& player, bool bot) = 0;
  virtual void SetMove(eng::GameObject& player, bool move) = 0;
  // The object that plays `seat`: its player object, or for a game with a separate bot object per
  // seat, that one when `bot`. Null leaves the seat empty.
  virtual eng::GameObject* SeatObject(int seat, bool /*bot*/) { return Player[size_t(seat)].get(); }
  // After a seat's object is active: a game shows the seat's own controls or labels here.
  virtual void OnSeatActive(int /*seat*/, bool /*bot*/, eng::GameObject& /*player*/) {}
  // The object that carries the seat's shape: the seat's object by default; a game whose player
  // object stays put while its parts move (a ragdoll) names the part.
  virtual eng::GameObject* MarkAnchor(int seat) const { return seatObjects_[size_t(seat)].get(); }
  // Whether a seat in play is out now; the default: its object is gone or inactive.
  virtual bool SeatIsOut(int seat) const;
  // Timed games count down from this many seconds; 0 = no clock.
  virtual float GameLength() const { return 0; }
  // True: the match ends when one player or none is left (the elimination games). Games that end
  // on their own event (a capture, a finish line) say false.
  virtual bool EndsWithLastStanding() const { return GameLength() <= 0; }
  // The points and banners of GameOver (timed and event games); the default awards nothing.
  virtual void AwardPoints() {}
  // The main-menu button loads the menu by position (one game loads it by name).
  virtual bool MenuByName() const { return false; }

  // The first call of a match's game over returns true and marks it over; later calls return false,
  // so banners, points and ad requests happen once whoever asks again.
  bool BeginGameOver();
  // Game over's shared steps: the panel up, the music off, and the end buttons or the scoreboard.
  void ShowGameOverPanel();
  void WritePoints(int seat, int points);
  int IsCups() const;
  // Seat of a player object (-1 for none of the four names).
  static int SeatOf(const eng::GameObject& player) { return SeatOfName(player.name); }
  // Keeps `players` in seat order; objects of no seat go last, in their order.
  static void SortBySeat(std::vector<eng::Ref<eng::GameObject>>& players);

 private:
  // Counts the match in the lasting win tallies and shows the winners' standing.
  void RecordTally();
  double timerStartedAt_ = 0;  // game time when the clock started
  int shownSeconds_ = -1;      // the whole seconds the clock's text shows
  std::array<SeatRole, kSeats> roles_{};
  std::array<eng::Ref<eng::GameObject>, kSeats> seatObjects_;  // what SeatObject gave at Start
  std::array<bool, kSeats> markedOut_{};
  bool gameOverBegun_ = false;
  bool tallied_ = false;
};

template <class T>
eng::TypeBuilder<T> MatchController::Fields(eng::TypeBuilder<T> b) {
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
      .Op("UpdateTimer", &MatchController::UpdateTimer)
      .Extends("MatchController");
  return b;
}

}  // namespace pg
