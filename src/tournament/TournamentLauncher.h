#pragma once
// Starts a tournament from outside the menu (the command line), the way the menu's panels do.

#include <string>

namespace pg {

class TournamentLauncher {
 public:
  // KIND is "random", "tanks", "big:A,B,C,D,E" or "vs:A,B,C" (scene names). Clears the tournament
  // keys of any earlier session, writes the schedule and "IsCups" (and "IsBigTournament") and
  // returns the scene of match 1; "" with a one-line `error` for a bad KIND or when match 1 is
  // not in this build. Call with a running engine, before the first scene opens.
  static std::string Start(const std::string& kind, std::string& error);
};

}  // namespace pg
