#pragma once
// A box on a floor of spawn points that expires after LifeTime seconds unless a player takes it
// first: it leaves StarObject behind, and the floor's controller counts it off and gets its spawn
// point back.

#include "engine/engine.h"

namespace pg {

class BoxLifeTime : public eng::Behaviour {
 public:
  float LifeTime = 8;  // seconds on the floor
  eng::Prefab StarObject;
  bool isColorGame = false;  // the color dash floor
  bool IsNinja = false;      // the ninja arena (its boxes are all rocket boxes)
  bool isRocketBox = false;  // counted with the rocket boxes, else with the colour boxes

  void Start() override;
  // Operations.
  void Expire();

  static void Register(eng::Module& m);
};

}  // namespace pg
