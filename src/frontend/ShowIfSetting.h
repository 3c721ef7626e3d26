#pragma once
// Shows an object when its scene starts if an integer setting holds a value (the rate prompt when
// "RateCount" is 2).

#include "engine/engine.h"

#include <string>

namespace pg {

class ShowIfSetting : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  std::string Key;
  int Value = 0;
  eng::Ref<eng::GameObject> Target;

  // Reads the setting at creation, before anything of the scene changes it; shows at Start.
  void Awake() override;
  void Start() override;

 private:
  bool show_ = false;
};

}  // namespace pg
