#pragma once
// Every mini-game: one module per folder below this one.

namespace pg {
// Adds every game folder's module to the program's table (eng::Modules); registering happens when
// the program registers all modules.
void AddGameModules();
}  // namespace pg
