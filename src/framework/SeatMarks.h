#pragma once
// The seats' corners on the match screen: a bot seat shows a "BOT" tag instead of its control, a
// seat that is out shows "OUT" and loses its control. Every on-screen seat control of the scene
// (buttons and joysticks, whatever template placed them) is found by its seat, so a game gets this
// without work; the controller says who plays each seat and who is out.

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <array>
#include <vector>

namespace pg {

class SeatMarks : public eng::Behaviour {
 public:
  // Its scene fields, for the module's entry point.
  static void Register(eng::Module& m);
  // Each seat's tag, seat order; its children "Bot" and "Out" are the two looks.
  std::array<eng::Ref<eng::GameObject>, 4> Tag;

  void LateUpdate() override;

 private:
  void Collect();
  void Show(int seat, bool out);
  bool collected_ = false;
  std::array<std::vector<eng::Ref<eng::GameObject>>, 4> controls_;
  std::array<int, 4> shown_{-1, -1, -1, -1};  // 0 in, 1 out; -1 not shown yet
};

}  // namespace pg
