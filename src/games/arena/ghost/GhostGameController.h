#pragma once
// The ghost game of tag: every seat starts as a stickman, one ghost comes out at the release, and a
// caught stickman comes back as a ghost of its seat, hunting the others. The last stickman wins;
// the last ones caught together is a tie. Persons' stickmen are walkers (ColorPlayer); bots'
// stickmen are separate objects (AIPlayer) that flee with AiSteer.

#include "framework/framework.h"

#include <array>
#include <vector>

namespace pg {

// Whether a caught seat's ghost is a bot's: 1 a bot's, 0 a person's, -1 no ghost (a seat
// out of range, or a Green or Yellow seat under a player count outside 1..4).
int CaughtSeatGhost(int seat, int players, int needBot);

class GhostGameController : public MatchController {
 public:
  // Scene fields (Player: each seat's person-walked stickman).
  std::array<eng::Ref<eng::GameObject>, 3> AIPlayer;  // bot stickmen of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> Joystick;
  std::vector<eng::Ref<eng::GameObject>> GhostObject;  // entry 0: the first ghost, out at the release

  void StartGame() override;

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& stickman, bool bot) override;
  void SetMove(eng::GameObject& stickman, bool move) override;
  eng::GameObject* SeatObject(int seat, bool bot) override;
  // A caught seat's shape moves on to the ghost it plays.
  eng::GameObject* MarkAnchor(int seat) const override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& stickman) override;
  // A caught seat plays on as a ghost: it is out only with neither a stickman nor a ghost.
  bool SeatIsOut(int seat) const override;
};

}  // namespace pg
