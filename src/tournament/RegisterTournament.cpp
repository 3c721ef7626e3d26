/*
 * Registers the tournament's art and script types with the module, then adds a reporter that fills
 * the run state from the current Scoreboard.
 */
#include "TournamentArt.h"
#include "tournament.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

void RegisterTournamentModule(eng::Module& m) {
  RegisterTournamentArt(m);
  TournamentScript::Register(m);
  TournamentScriptVS::Register(m);
  FloatingLabel::Register(m);
  RandomLevel::Register(m);
  RandomLevelTanks::Register(m);
  CaseScript::Register(m);
  BigTournament::Register(m);
  VsTournamentScript::Register(m);
  ChoseButtonScript::Register(m);
  // A scoreboard scene has no match controller: it reports the crowning and its menu button.
  RunReport::AddReporter([](RunState& s) {
    Scoreboard* b = Scoreboard::Current();
    // Without a live board the run state is left untouched.
    if (!b) return false;
    s.gameOver = b->crowned();
    s.draw = false;
    s.winners.clear();
    // Positions double as seat indexes: a crown at position 2 adds the name at index 2.
    for (int i = 0; i < kSeats; ++i)
      if (b->crownedPositions()[size_t(i)]) s.winners.emplace_back(kSeatObjectNames[size_t(i)]);
    s.endReached = b->menuShown();
    return true;
  });
}

}  // namespace pg
