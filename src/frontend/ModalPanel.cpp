/*
 * Clears interactable on the Block groups while enabled, then sets it true whatever it was before.
 */
#include "ModalPanel.h"

namespace pg {

void ModalPanel::SetBlocked(bool blocked) {
  for (auto& g : Block)
    if (eng::CanvasGroup* c = g.get()) c->interactable = !blocked;
}

void ModalPanel::Register(eng::Module& m) { m.Type<ModalPanel>("ModalPanel").Field("Block", &ModalPanel::Block); }

}  // namespace pg
