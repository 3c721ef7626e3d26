#pragma once
// Keeps a child's world rotation while its parent turns.

#include "engine/engine.h"

namespace pg {

class freezeRotationChild : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  void Awake() override;
  void LateUpdate() override;

 private:
  eng::Quat rotation_;
};

}  // namespace pg
