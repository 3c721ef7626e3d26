#pragma once
// Removes every object that enters its trigger.

#include "engine/engine.h"

namespace pg {

class DestroyObjectOnTrigger : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace pg
