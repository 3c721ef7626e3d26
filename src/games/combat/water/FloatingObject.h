#pragma once
// Marks a body that floats in a Buoyancy2D volume and gives its floating box.

#include "engine/engine.h"

namespace pg {

class FloatingObject : public eng::Behaviour {
 public:
  eng::Vec3 floatingArea{1, 1, 1};  // width, height and depth of the floating box, world units

  static void Register(eng::Module& m);
};

}  // namespace pg
