#pragma once
// A rocket out of a rocket box: flies straight along its facing and stuns the first walker it
// meets for three seconds (never its launcher, whose name it carries).

#include "engine/engine.h"

namespace pg {

class RocketScript : public eng::Behaviour {
 public:
  float Speed = 9;      // units per second
  float LifeTime = 10;  // seconds until it is removed
  eng::Prefab DizzyStars, SmallExplosion;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);
};

}  // namespace pg
