#pragma once
// Keeps its object at a fixed sideways offset from the main camera: the edges of the view that
// remove a runner left behind and hold back one that dashed too far ahead.

#include "engine/engine.h"

namespace pg {

class RunViewEdge : public eng::Behaviour {
 public:
  float Offset = 0;  // world units from the camera's x

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();

  static void Register(eng::Module& m);
};

}  // namespace pg
