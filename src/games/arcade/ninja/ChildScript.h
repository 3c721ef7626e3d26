#pragma once
// The part that grabs boxes: a box it touches releases a ring of throwing stars around it, thrown by
// the grabber's seat, and its spawn point is handed back.

#include "engine/engine.h"

namespace pg {

class ChildScript : public eng::Behaviour {
 public:
  eng::Prefab RocketPrefabPrefab;  // the template holding the stars
  eng::Prefab SparkPrefab;         // the pick-up spark

  void OnTriggerEnter2D(eng::Collider2D& other) override;

  static void Register(eng::Module& m);
};

}  // namespace pg
