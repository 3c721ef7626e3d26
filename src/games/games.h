#pragma once
// Every mini-game.

namespace pg {
// Registers the behaviour types of every game (once).
void RegisterGameTypes();
}  // namespace pg
