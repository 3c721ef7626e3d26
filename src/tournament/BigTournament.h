#pragma once
// The big tournament panel: five picks, stored as rounds 2 to 5 with "IsBigTournament" = 1.

#include "PickPanel.h"

namespace pg {

class BigTournament : public PickPanel {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  int Capacity() const override { return 5; }

 protected:
  void WriteSchedule() override;
};

}  // namespace pg
