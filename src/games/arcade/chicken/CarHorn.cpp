/*
 * Plays a random horn when a player first enters the car's trigger.
 */
#include "CarHorn.h"

namespace pg {
using namespace eng;

void CarHorn::Awake() {
  if (!Source) Source = gameObject().GetComponentInParent<AudioSource>();
}

void CarHorn::OnTriggerEnter2D(Collider2D& other) {
  if (IsHorn || !other.gameObject().CompareTag("Player")) return;
  // Set before the draw, so a silent result also uses up the car's one chance.
  IsHorn = true;
  const ClipRef* horns[3] = {&HornSound, &HornSound2, &HornSound3};
  // Draws 1 to 4; 4 has no clip and means silence.
  int n = Random::Range(1, 5);
  if (n <= 3)
    if (AudioSource* s = Source.get()) s->PlayOneShot(*horns[n - 1]);
}

void CarHorn::Register(Module& m) {
  m.Type<CarHorn>("CarHorn")
      .Field("HornSound", &CarHorn::HornSound)
      .Field("HornSound2", &CarHorn::HornSound2)
      .Field("HornSound3", &CarHorn::HornSound3)
      .Field("Source", &CarHorn::Source);
}

}  // namespace pg
