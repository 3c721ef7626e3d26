#pragma once
// The chicken crossing match: a minute to carry chickens home across the streets, one point per
// chicken for the seat whose home it reaches. It ends early, with the clock at 0, once
// `ChickenGoal` chickens are home in all.

#include "StreetMatch.h"

namespace pg {

class ChickenGameController : public StreetMatch {
 public:
  int ChickenGoal = 20;  // chickens home, all seats together, that end the match

  // State.
  int ChickenCount = 0;  // chickens home, all seats together

  void Update() override;
  static void Register(eng::Module& m);

 protected:
  float GameLength() const override { return 60; }
};

}  // namespace pg
