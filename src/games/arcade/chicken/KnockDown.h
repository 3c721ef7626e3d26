#pragma once
// What a walker of the bank game calls when a car hits it: the bank's knock-down of that walker
// (HitController). The walker knows only this face of it.

#include "engine/engine.h"

namespace pg {

class KnockDown : public eng::Behaviour {
 public:
  // A car hit the walker while it carried nothing.
  virtual void StickmanHit() = 0;
  // A car knocked the walker's load away.
  virtual void StickmanHitMoney() = 0;
};

}  // namespace pg
