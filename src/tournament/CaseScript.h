#pragma once
// The random tournament's reveal: a scrolling sound while the slots spin, an opening sound as each
// slot settles, then the schedule is written and the first match loads. Leaving the panel (Cancel,
// or hiding it any other way) stops the reveal; showing it again starts a new one.

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace pg {

class CaseScript : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // Scene fields.
  bool IsTanks = false;
  eng::Ref<eng::GameObject> Level1, Level2, Level3;  // the slot objects
  eng::ClipRef ScrollSound, OpenSound;
  eng::Ref<eng::AudioSource> Source;
  eng::Ref<eng::Text> MessageText;  // shown (with its parent's back button) when match 1 cannot start
  eng::Ref<eng::GameObject> Panel;  // hidden by Cancel (the menu panel holding the reveal); may be empty

  // State.
  std::string Level1name, Level2name, Level3name;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Delayed calls.
  void Sound1();
  void Sound2();
  void Sound3();
  void OpenLevel();
  // Button of the message: back to the menu.
  void BackToMenu();
  // Back button while revealing: stops the reveal before any match loads and hides Panel.
  void Cancel();

 private:
  void Begin();
  void Stop();
  void Open(const eng::Ref<eng::GameObject>& slot);
  bool started_ = false;
};

}  // namespace pg
