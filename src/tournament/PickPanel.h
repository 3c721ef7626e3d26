#pragma once
// A tournament panel on which players tap games in playing order: once it holds all its picks it
// writes the schedule and starts match 1. The big (five picks) and two-team (three) panels.

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <string>
#include <vector>

namespace pg {

class PickPanel : public eng::Behaviour {
 public:
  // The fields and operations of every pick panel type, for its registration.
  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    return b.Field("Source", &PickPanel::Source)
        .Field("ButtonSound", &PickPanel::ButtonSound)
        .Field("ButtonSoundBack", &PickPanel::ButtonSoundBack)
        .Field("MessageText", &PickPanel::MessageText)
        .Op("PlaySound", &PickPanel::PlaySound)
        .Op("ClearLevels", &PickPanel::ClearLevels)
        .Op("StartGame", &PickPanel::StartGame);
  }

  // Scene fields.
  eng::Ref<eng::AudioSource> Source;
  eng::ClipRef ButtonSound, ButtonSoundBack;
  eng::Ref<eng::Text> MessageText;  // shown when match 1 cannot start

  // State.
  int GameCount = 0;                   // picks so far
  std::vector<std::string> Levelname;  // the picks, in playing order
  bool IsEnd = false;

  void Awake() override;
  void FixedUpdate() override;
  // Operations.
  void PlaySound();
  void ClearLevels();
  void StartGame();

  // How many picks complete the panel.
  virtual int Capacity() const = 0;

 protected:
  virtual void WriteSchedule() = 0;
};

}  // namespace pg
