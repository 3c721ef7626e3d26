#pragma once
// The rate prompt panel: when it starts with "RateCount" 2 it offers rate-or-later the first time
// and rate-or-no-thanks afterwards ("RandomCount" remembers the first showing). The panel is made
// visible by the scene (ShowIfSetting), never by this.

#include "engine/engine.h"

#include <vector>

namespace pg {

class RateScript : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> RatePanel;
  std::vector<eng::Ref<eng::GameObject>> Text1;  // first-time wording
  std::vector<eng::Ref<eng::GameObject>> Text2;  // repeat wording
  eng::Ref<eng::GameObject> LaterButton, NoButton;
  int RateCount = 0, RandomCount = 0;  // copies of the keys, read at creation
  eng::ClipRef ButtonSound, ButtonBack, OpenPanelSound;
  eng::Ref<eng::AudioSource> Source;  // the object's own source when not set

  void Awake() override;
  void Start() override;

  // Buttons.
  void RateNow();
  void Later();
  void NoThanks();

 private:
  void Play(const eng::ClipRef& clip);
  void HidePanel();
};

}  // namespace pg
