#pragma once
// The fixed rules of tournaments, free of scenes: the draw tables, the scoreboard's reveal chain,
// what follows each scored match, and who is crowned.

#include "framework/Seats.h"

#include <array>
#include <string>

namespace pg {

class TournamentRules {
 public:
  // Rows of the mixed draw table (13) or of the tank table (8).
  static int DrawRows(bool tanks);
  // Scene of draw-table row `row`; map rows draw their map with eng::Random. "" outside the table.
  static std::string DrawScene(int row, bool tanks);
  // The map number a caption shows for a scene of a map row (1 for the first run map,
  // "SampleScene"); 0 for a game of one scene.
  static int MapNumber(const std::string& scene);

  // What a scoreboard does after revealing a seat: run `op` after `delay` s ("" = the chain stops).
  struct Step {
    std::string op;
    float delay = 0;
  };
  static Step AfterReveal(int seat, int playerNumers, int needBot);

  // What follows a scored match.
  struct Advance {
    enum Kind { Load, Final, Nothing } kind = Nothing;
    int storeCount = 0;    // new "TournamentLevelCount" (Load only)
    int scheduleSlot = 0;  // 2..5: the "LevelNname" key to load (Load only)
  };
  // Four-seat scoreboard: by the match just played (1-based) and "IsBigTournament".
  static Advance AfterMatch(int matchJustPlayed, int isBigTournament);
  // Two-team scoreboard: always three matches.
  static Advance AfterMatchVS(int matchJustPlayed);
  // The schedule key of a slot 2..5 ("Level2name"...).
  static std::string ScheduleKey(int slot);

  // Every entry equal to the highest total is crowned (all of them when all are equal).
  static std::array<bool, kSeats> Crowned(const std::array<int, kSeats>& totals);
};

}  // namespace pg
