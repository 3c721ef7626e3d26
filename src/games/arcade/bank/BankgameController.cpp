/*
 * Registers the match with the fields StreetMatch provides, adding none.
 */
#include "BankgameController.h"

namespace pg {

void BankgameController::Register(eng::Module& m) {
  StreetMatch::Fields(m.Type<BankgameController>("BankgameController"));
}

}  // namespace pg
