#pragma once
// The two-team tournament panel: three picks, stored as rounds 2 and 3.

#include "PickPanel.h"

namespace pg {

class VsTournamentScript : public PickPanel {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  int Capacity() const override { return 3; }

 protected:
  void WriteSchedule() override;
};

}  // namespace pg
