#pragma once
// The scoreboard's and the draw panels' art pieces. Private to the folder.

namespace pg {
// Adds the pieces to the built-in art registry (once).
void RegisterTournamentArt();
}  // namespace pg
