#pragma once
// The air hockey match: team Red (Red, and Yellow with four) defends the bottom goal, team Blue
// (Blue, and Green with three or more) the top one. A mallet per seat, one puck; first to seven
// goals wins, or the most goals when the two minutes are up.

#include "HockeyRules.h"

#include "framework/framework.h"

#include <array>

namespace pg {

class HockeyGameController : public TeamMatch {
 public:
  // Scene fields (Player: each seat's person-steered mallet).
  std::array<eng::Ref<eng::GameObject>, kSeats> AiPlayer;        // each seat's bot mallet
  std::array<eng::Ref<eng::GameObject>, kSeats> JoystickObject;  // shown for people's seats
  std::array<eng::Ref<eng::GameObject>, kSeats> Zone;            // four markers: top, bottom, left, right
  std::array<eng::Ref<eng::GameObject>, 2> Half;                 // each team's half, the same markers
  eng::Ref<eng::Rigidbody2D> Puck;
  std::array<eng::Ref<eng::ArtRenderer>, 2> ScoreArt;  // the goals painted in each half
  std::array<eng::Ref<eng::ArtRenderer>, 2> Board;     // the side boards: both scores and the clock
  eng::Prefab GoalPrefab;                              // the burst in a goal's mouth
  eng::ClipRef GoalSound, ServeSound;
  int GoalsToWin = 7;
  float ServeDelay = 0.8f;  // seconds the puck rests at its serve spot after a goal
  // Where the main camera looks: a little above the table's centre keeps the top goal clear of the
  // pause button at the top middle.
  eng::Vec2 ViewCentre{0, 0};

  // State.
  HockeyTable table;
  float lastGoalAt = -100;  // game time of the last goal
  int servesTo = -1;        // the team the next serve goes to (-1: a drawn side)

  void Start() override;
  void Update() override;
  void StartGame() override;

  // The puck entered the goal that `scorer`'s opponents defend.
  void Goal(Team scorer);
  // The puck back on the table at the serve spot of `team`'s half, still.
  void ServeTo(Team team);
  // A puck off the table or stuck goes to a face-off in the middle.
  void FaceOff();
  // Operations.
  void Serve();  // the delayed push of a serve

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& mallet, bool bot) override;
  void SetMove(eng::GameObject& mallet, bool move) override;
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& mallet) override;
  float GameLength() const override { return 120; }

 private:
  void PlaceZones();
  void ShowScore();
};

}  // namespace pg
