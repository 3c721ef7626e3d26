#pragma once
// The bank robbery match: 85 seconds to carry money bags home across the streets, one point per bag
// for the seat whose home it reaches; the clock alone ends it.

#include "games/arcade/chicken/chicken.h"

namespace pg {

class BankgameController : public StreetMatch {
 public:
  static void Register(eng::Module& m);

 protected:
  float GameLength() const override { return 85; }
};

}  // namespace pg
