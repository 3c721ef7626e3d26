#pragma once
// The controls card of the menu: for each seat its shape and colour, its keyboard keys and the
// gamepad that serves it now. Pads plugged in or pulled out while it shows appear at once.

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pg {

class ControlsPanel : public eng::Behaviour {
 public:
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> Panel;  // the card, hidden until opened
  eng::Ref<eng::GameObject> Table;  // the seat columns are built under it when the card opens
  eng::ClipRef ButtonSound, ButtonBackSound, OpenSound;
  eng::Ref<eng::AudioSource> Source;  // the object's own source when not set

  // What the card shows, one line per seat, cells split by " | " (tests read it).
  std::vector<std::string> rows;

  void Awake() override;
  void LateUpdate() override;
  void OpenControls();
  void CloseControls();

  // A seat's keys as the card writes them ("W A S D", "↑ ← ↓ →") and its button key.
  static std::string MoveKeys(int seat);
  static std::string ButtonKey(int seat);

 private:
  void Build();
  void Play(const eng::ClipRef& clip);
};

}  // namespace pg
