#pragma once
// A trap's plate: the first figure ("Player") to step on it sets the trap's path mover going.

#include "games/track/steering/steering.h"

namespace pg {

class HazardTrigger : public eng::Behaviour {
 public:
  // Scene fields.
  eng::Ref<MoveOnPathScript> MS;  // the trap it releases

  // State.
  bool ChackPlayer = false;  // somebody stepped on it

  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);
};

}  // namespace pg
