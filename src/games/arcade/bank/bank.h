#pragma once
// Bank robbery: walkers cross the streets to grab money bags at the bank and carry them home; a car
// knocks a walker down. Built on the chicken crossing's walker and traffic.

#include "AddMoneyCountScript.h"
#include "BankgameController.h"
#include "HitController.h"
#include "MoneySpawner.h"
#include "MyMoneyScript.h"

namespace pg {
// The bank module's entry point: its behaviour types, art pieces ("Bank.<name>") and clips.
void RegisterBankModule(eng::Module& m);
}  // namespace pg
