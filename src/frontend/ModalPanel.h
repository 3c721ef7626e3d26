#pragma once
// While the panel this sits on is shown, the buttons of the listed groups take no clicks and no
// focus, so keyboard and pointer stay on the panel.

#include "engine/engine.h"

#include <vector>

namespace pg {

class ModalPanel : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  std::vector<eng::Ref<eng::CanvasGroup>> Block;

  void OnEnable() override { SetBlocked(true); }
  void OnDisable() override { SetBlocked(false); }

 private:
  void SetBlocked(bool blocked);
};

}  // namespace pg
