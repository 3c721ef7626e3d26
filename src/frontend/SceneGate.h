#pragma once
// Greys out the button on its object when none of its game's scenes is in the scene catalogue yet,
// so the game cannot be chosen (its captions below dim too).

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pg {

class SceneGate : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  std::vector<std::string> Scenes;  // usable when any of them is in the catalogue (or none is named)

  void Awake() override;
  // Whether any of the scenes is in the running catalogue.
  bool Available() const;
};

}  // namespace pg
