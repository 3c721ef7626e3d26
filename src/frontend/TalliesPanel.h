#pragma once
// The win tallies card of the menu: per game each seat's wins of matches played, and each seat's
// tournament crowns, with a reset that asks first.

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pg {

class TalliesPanel : public eng::Behaviour {
 public:
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> Panel;        // the card, hidden until opened
  eng::Ref<eng::GameObject> Table;        // the rows are built under it when the card opens
  eng::Ref<eng::GameObject> EmptyText;    // shown while nothing has been played
  eng::Ref<eng::GameObject> ResetButton;  // asks first:
  eng::Ref<eng::GameObject> Confirm;      // the question with its yes and no
  eng::ClipRef ButtonSound, ButtonBackSound, OpenSound;
  eng::Ref<eng::AudioSource> Source;  // the object's own source when not set

  // What the table shows, one line per row, cells split by " | " (tests read it).
  std::vector<std::string> rows;

  void Awake() override;
  void OpenTallies();
  void CloseTallies();
  void AskReset();
  void ConfirmReset();
  void CancelReset();

 private:
  void Build();
  void Play(const eng::ClipRef& clip);
  void Cell(eng::GameObject& row, const std::string& text, float x, float width, eng::Color color, int align);
};

}  // namespace pg
