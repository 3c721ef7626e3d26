#pragma once
// Lets a button show or hide the object this sits on (a panel), beside its other actions.

#include "engine/engine.h"

namespace pg {

class PanelToggle : public eng::Behaviour {
 public:
  // Its operations, for the module's entry point.
  static void Register(eng::Module& m) {
    m.Type<PanelToggle>("PanelToggle").Op("Show", &PanelToggle::Show).Op("Hide", &PanelToggle::Hide);
  }
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

}  // namespace pg
