/*
 * Requires the chicken module before registering anything, since the bank's match, spawner, bag
 * and knock-down types derive from classes in chicken.h.
 */
#include "BankArt.h"
#include "BankClips.h"
#include "bank.h"

namespace pg {

void RegisterBankModule(eng::Module& m) {
  m.Require("chicken");
  BankgameController::Register(m);
  MoneySpawner::Register(m);
  MyMoneyScript::Register(m);
  AddMoneyCountScript::Register(m);
  HitController::Register(m);
  art::RegisterBankArt(m);
  RegisterBankClips(m);
}

}  // namespace pg
