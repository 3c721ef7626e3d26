#pragma once
// Shows one of two objects, with even chance, when the scene starts.

#include "engine/engine.h"

#include <array>

namespace pg {

class RandomImage : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  std::array<eng::Ref<eng::GameObject>, 2> Image;
  void Start() override;
};

}  // namespace pg
