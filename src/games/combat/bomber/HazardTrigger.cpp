/*
 * Turns the first touch by a "Player" collider into a one-time release. ChackPlayer latches before
 * MS is looked up, so a plate with no trap is used up too.
 */
#include "HazardTrigger.h"

namespace pg {
using namespace eng;

void HazardTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (ChackPlayer || !other.gameObject().CompareTag("Player")) return;
  ChackPlayer = true;
  if (MoveOnPathScript* ms = MS.get()) ms->IsMove = true;
  // The plate shows it is down.
  if (auto* look = gameObject().GetComponentInChildren<ArtRenderer>()) {
    look->variant = 1;
    look->value = float(Time::time);
  }
}

void HazardTrigger::Register(Module& m) {
  m.Type<HazardTrigger>("HazardTrigger").Field("MS", &HazardTrigger::MS);
}

}  // namespace pg
