#pragma once
// A throwing star: leaves its template, flies along its right direction and bursts on the first
// thing it touches. It hurts by its weapon tag, which the part it strikes judges.

#include "engine/engine.h"

namespace pg {

class ShurikanScript : public eng::Behaviour {
 public:
  float Speed = 20;      // units per second
  float LifeTime = 10;   // seconds before it vanishes unspent
  eng::Prefab SmallExplosion;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;

  static void Register(eng::Module& m);

 private:
  void Burst();
};

}  // namespace pg
