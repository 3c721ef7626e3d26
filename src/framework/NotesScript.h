#pragma once
// A note that flies off at a random angle.

#include "engine/engine.h"

namespace pg {

class NotesScript : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float speed = 50;
  void Start() override;
};

}  // namespace pg
