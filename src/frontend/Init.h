#pragma once
// The start scene: shows the notice panel, fades it out, and loads "Intro" in the background.

#include "engine/engine.h"

namespace pg {

class Init : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // The notice panel; its child "Bg" carries the CanvasGroup that fades.
  eng::Ref<eng::GameObject> UIHelth;

  void Start() override;

  // Seconds before the fade, of the fade, and before "Intro" starts loading.
  static constexpr float kHold = 2, kFade = 1, kLoadAfter = 1;
};

}  // namespace pg
