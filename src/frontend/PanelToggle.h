#pragma once
// Lets a button show or hide the object this sits on (a panel), beside its other actions.

#include "engine/engine.h"

namespace pg {

class PanelToggle : public eng::Behaviour {
 public:
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

}  // namespace pg
