#pragma once
// A seat's home in the street games, tagged "Finish": a carried load that enters its trigger is
// brought in (ChikkenCreator for chickens, the bank's AddMoneyCountScript for bags).

#include "engine/engine.h"

namespace pg {

class StreetHome : public eng::Behaviour {
 public:
  // A carried load arrived.
  virtual void CreateChikken() = 0;
};

}  // namespace pg
