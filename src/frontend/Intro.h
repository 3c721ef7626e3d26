#pragma once
// The loading screen's hand-over to the menu.

#include "engine/engine.h"

namespace pg {

// Loads the menu (scene list position 1) kWait seconds after the loading screen starts.
class Intro : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  static constexpr float kWait = 0.1f;
  void Start() override;
};

}  // namespace pg
