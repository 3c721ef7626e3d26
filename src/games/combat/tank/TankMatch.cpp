/*
 * Handles person-driven and bot tanks alike through their common TankBase component, and picks the
 * tank object and corner display belonging to a seat.
 */
#include "TankMatch.h"

#include "TankBase.h"

namespace pg {
using namespace eng;

namespace tankmatch {
void SetMove(GameObject& tank, bool move) {
  if (auto* t = tank.GetComponent<TankBase>()) t->IsSMove = move;
}

void PlaceAt(GameObject& tank, const GameObject* spawn) {
  if (!spawn) return;
  tank.transform.SetPosition(spawn->transform.position());
  tank.transform.SetRotation(spawn->transform.rotation());
}
}  // namespace tankmatch

GameObject* TankMatch::SeatObject(int seat, bool bot) {
  if (!bot) return Player[size_t(seat)].get();
  // Bots exist for seats 1 to 3 only, so seat 1 uses slot 0 and seat 0 gets null.
  return seat > 0 ? AIPlayer[size_t(seat - 1)].get() : nullptr;
}

void TankMatch::OnSeatActive(int seat, bool, GameObject&) {
  if (GameObject* h = SeatHud[size_t(seat)].get()) h->SetActive(true);
}

}  // namespace pg
