#pragma once
// The bank robbery's art pieces ("Bank.Lobby", "Bank.Hideout", "Bank.Bag", ...).

#include "engine/engine.h"

namespace pg::art {
void RegisterBankArt(eng::Module& m);
}  // namespace pg::art
