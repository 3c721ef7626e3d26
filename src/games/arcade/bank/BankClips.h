#pragma once
// The bank robbery's clips: a bag grabbed, the till of a bag home, a walker knocked down and a bag
// knocked open ("Bank.Grab", "Bank.Cash", "Bank.Thump", "Bank.Crash").

#include "engine/engine.h"

namespace pg {
void RegisterBankClips(eng::Module& m);
}  // namespace pg
