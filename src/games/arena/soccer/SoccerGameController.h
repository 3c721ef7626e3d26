#pragma once
// The soccer match: team Red (the Red seat, and Yellow with four people) against team Blue (the
// Blue seat, Green with three or more, or one bot against a lone person). First to three goals, or
// more goals when the two-minute clock runs out; equal goals are a draw.

#include "framework/framework.h"

#include <array>
#include <vector>

namespace pg {

class SoccerGameController : public TeamMatch {
 public:
  static constexpr int kGoalsToWin = 3;
  static constexpr float kLength = 120;  // seconds on the clock

  // Scene fields (Player: each seat's person-played player).
  eng::Ref<eng::GameObject> AiPlayer;                            // team Blue's bot with one person
  std::array<eng::Ref<eng::GameObject>, kSeats> JoystickObject;  // each seat's joystick
  // Kick-off points: 0 Red, 1 Blue (and the bot), 2 Green, 3 Yellow, 4 the ball.
  std::array<eng::Ref<eng::GameObject>, 5> Gametransform;
  eng::Ref<eng::GameObject> BallObject;
  std::array<eng::Ref<eng::GameObject>, 2> GoalAnimation;  // celebration of team Red's goal, team Blue's
  std::vector<eng::Ref<eng::Text>> RedGoalsText, BlueGoalsText;
  eng::ClipRef GoalSound, ReferiSound, Sound1, Sound2, Sound3;

  void Start() override;

  // Called by the ball: team Red scored (the ball is in team Blue's goal), team Blue scored.
  void RedGoal();
  void BlueGoal();
  // Delayed calls: the kick-off positions and the whistle.
  void SetTransform();
  void Referi();

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& player, bool bot) override;
  void SetMove(eng::GameObject& player, bool move) override;
  // A lone person plays the bot; other seats that would be bots stay empty.
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& player) override;
  float GameLength() const override { return kLength; }

 private:
  void Goal(Team team);
};

}  // namespace pg
