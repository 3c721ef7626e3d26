#pragma once
// A slot of the tank tournament's reveal: the same draw over the eight tank maps.

#include "RandomLevel.h"

namespace pg {

class RandomLevelTanks : public RandomLevel {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);

 protected:
  bool Tanks() const override { return true; }
  // Every row is a map of the one tank game.
  int NameRow(int) const override { return 0; }
};

}  // namespace pg
