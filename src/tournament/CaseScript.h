#pragma once
// The random tournament's reveal: a scrolling sound while the slots spin, an opening sound as each
// slot settles, then the schedule is written and the first match loads.

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace pg {

class CaseScript : public eng::Behaviour {
 public:
  // Scene fields.
  bool IsTanks = false;
  eng::Ref<eng::GameObject> Level1, Level2, Level3;  // the slot objects
  eng::ClipRef ScrollSound, OpenSound;
  eng::Ref<eng::AudioSource> Source;
  eng::Ref<eng::Text> MessageText;  // shown (with its parent's back button) when match 1 cannot start

  // State.
  std::string Level1name, Level2name, Level3name;

  void Start() override;
  // Delayed calls.
  void Sound1();
  void Sound2();
  void Sound3();
  void OpenLevel();
  // Button of the message: back to the menu.
  void BackToMenu();

 private:
  void Open(const eng::Ref<eng::GameObject>& slot);
};

}  // namespace pg
