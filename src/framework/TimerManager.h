#pragma once
// Scene singleton that puts game time back to normal speed.

#include "engine/engine.h"

namespace pg {

class TimerManager : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  static TimerManager* Instance;
  void Start() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void TimeBack() { eng::Time::timeScale = 1; }
  void SlowMotion() {}
};

}  // namespace pg
