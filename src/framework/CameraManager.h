#pragma once
// Keeps the visible width at horizontalResolution / 100 world units whatever the screen's shape.

#include "engine/engine.h"

namespace pg {

class CameraManager : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  float horizontalResolution = 1920;
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void Apply();
};

}  // namespace pg
