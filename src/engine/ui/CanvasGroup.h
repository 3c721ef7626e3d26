#pragma once
// Fading and blocking a whole branch of the interface.

#include "engine/core/core.h"

namespace eng {

// Multiplies the opacity of everything below it; a group that is not interactable blocks its buttons.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
};

}  // namespace eng
