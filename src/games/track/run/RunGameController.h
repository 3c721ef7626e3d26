#pragma once
// The run match: up to four runners race right through a side-scrolling course, the view scrolling
// after them over two parallax backdrop layers. The first runner over the finish line wins; the
// last one left wins when the others are out; none left is a tie. In a tournament everyone finishes
// or is removed, and the order scores.

#include "framework/framework.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

class PlayerScript;

class RunGameController : public MatchController {
 public:
  // Scene fields (Player: the runner of each seat).
  std::array<eng::Ref<eng::Animator>, kSeats> Anim;    // the runners' animation, seat order
  std::array<eng::Ref<eng::ScrollingBackdrop>, 2> FP;  // the backdrop layers, near first
  eng::Vec3 StartPos, EndPos;                          // where the view starts and where it stops
  float Movespeed = 4.5f;                              // the view's scrolling, units per second
  eng::Ref<eng::GameObject> StartLaval;                // the start line, gone at the release
  eng::Ref<eng::GameObject> FinishLine;                // the finish line's object
  eng::ClipRef Sound1, Sound2, Sound3;
  bool ShuffleStarts = true;  // runners take the start places in a random order

  // State.
  std::vector<eng::Ref<eng::Animator>> AnimList;
  bool IsSMove = false;
  std::string FinishName;                            // the runner that reached the line last
  std::vector<std::string> names;                    // one entry per finish
  std::vector<std::string> NamesWinner, NamesLuser;  // tournament: finished, removed, in order
  int TournamentPlayerNumers = 0;                    // runners when the scene started
  int TournamentPlayerCount = 0;                     // runners accounted for
  bool tournamentCounted = false;                    // the tournament's end has run

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Called by the runners.
  void AddNameWinner(const std::string& name);
  void AddNameLuser(const std::string& name);
  void FinishGame();

  // Operations.
  void StartGame() override;
  void MoveCamera();
  void IGameOver() override;
  void GetFinish();
  void TournamentCount();

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& player, bool bot) override;
  void SetMove(eng::GameObject& player, bool move) override;
  bool EndsWithLastStanding() const override { return false; }

 private:
  void SetBackdropSpeeds(float nearSpeed, float farSpeed);
  void PlayAll(const char* clip);
  void DropRemoved();
};

}  // namespace pg
