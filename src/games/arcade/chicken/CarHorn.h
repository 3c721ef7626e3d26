#pragma once
// A car's horn, on a trigger ahead of the car: the first walker to step in front of it may get a
// honk (one of three, or none), and the car honks only once.

#include "engine/engine.h"

namespace pg {

class CarHorn : public eng::Behaviour {
 public:
  eng::ClipRef HornSound, HornSound2, HornSound3;
  eng::Ref<eng::AudioSource> Source;  // the car's source when left empty

  // State.
  bool IsHorn = false;

  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Register(eng::Module& m);
};

}  // namespace pg
