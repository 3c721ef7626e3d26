#pragma once
// The sumo match: last wrestler standing, no timer.

#include "framework/framework.h"

namespace pg {

class SumoGameController : public MatchController {
 public:
  static void Register(eng::Module& m);

 protected:
  void Start() override;
  void SetBot(eng::GameObject& player, bool bot) override;
  void SetMove(eng::GameObject& player, bool move) override;
};

}  // namespace pg
