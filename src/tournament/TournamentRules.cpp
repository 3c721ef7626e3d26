/*
 * Answers tournament questions from fixed tables and keeps no state of its own: which scene a draw
 * row stands for, what a scoreboard does after revealing a seat, and where play goes after a
 * scored match. The scoreboards pass in session values and act on the returned Step or Advance.
 * DrawScene's map rows are the one place where equal arguments can give different results.
 */
#include "TournamentRules.h"

#include "engine/engine.h"

#include <algorithm>

namespace pg {
namespace {
const char* const kRunMaps[] = {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }
}  // namespace

int TournamentRules::DrawRows(bool tanks) { return tanks ? 8 : 13; }

std::string TournamentRules::DrawScene(int row, bool tanks) {
  if (tanks) return row >= 0 && row < 8 ? Numbered("TankMap", row + 1) : std::string();
  switch (row) {
    case 0:
      return "Bumpercar";
    case 1:
      return "BoxGame";
    case 2:
      return "ColorDash";
    case 3:
      // Range leaves out its upper bound, so this gives 0 to 3, the valid indexes of kRunMaps; the
      // bound must follow the length of that list.
      return kRunMaps[eng::Random::Range(0, 4)];
    // The mixed draw leaves out tank maps 7 and 8.
    case 4:
      return Numbered("TankMap", eng::Random::Range(1, 7));
    case 5:
      return Numbered("RaceMap", eng::Random::Range(1, 7));
    case 6:
      return "Sumo";
    case 7:
      return "SeaBattle";
    case 8:
      return "Ghost";
    case 9:
      return "Ninja";
    case 10:
      return "ChikkenGame";
    case 11:
      return "BankGame";
    case 12:
      return "BomberGame";
    default:
      return {};
  }
}

int TournamentRules::MapNumber(const std::string& scene) {
  for (int i = 0; i < 4; ++i)
    if (scene == kRunMaps[i]) return i + 1;
  for (const char* stem : {"TankMap", "RaceMap"}) {
    const std::string_view s(stem);
    if (scene.size() > s.size() && scene.compare(0, s.size(), s) == 0) {
      int n = 0;
      for (size_t i = s.size(); i < scene.size(); ++i) {
        // One non-digit rejects the whole name, so "TankMap3b" gives 0. The n > 99 test keeps n at
        // 999 or less, clear of overflow.
        if (scene[i] < '0' || scene[i] > '9' || n > 99) return 0;
        n = n * 10 + (scene[i] - '0');
      }
      return n;
    }
  }
  return 0;
}

// Without bots, two players stop after seat 1 and three after seat 2; with needBot at 1 both go on
// to seat 3. One player runs through all four seats either way.
TournamentRules::Step TournamentRules::AfterReveal(int seat, int playerNumers, int needBot) {
  const bool bots = needBot == 1;
  switch (seat) {
    case 0:
      return {"BlueOn", 2};
    case 1:
      if (playerNumers == 2 && !bots) return {"EndTournament", 2.5f};
      if (playerNumers >= 1 && playerNumers <= 4) return {"GreenOn", 2};
      // No seat count we know: end the board rather than leave it without a way out.
      return {"EndTournament", 2.5f};
    case 2:
      if (playerNumers == 3 && !bots) return {"EndTournament", 2.5f};
      if (playerNumers == 1 || playerNumers == 4 || ((playerNumers == 2 || playerNumers == 3) && bots))
        return {"YellowOn", 2};
      return {"EndTournament", 2.5f};
    case 3:
      return {"EndTournament", 2.5f};
    default:
      return {};
  }
}

// A Load stores the match just played and names the next slot: match 2 gives count 2, slot 3.
// Match 4 of a short tournament gives Nothing.
TournamentRules::Advance TournamentRules::AfterMatch(int matchJustPlayed, int isBigTournament) {
  const bool big = isBigTournament == 1;
  switch (matchJustPlayed) {
    case 1:
      return {Advance::Load, 1, 2};
    case 2:
      return {Advance::Load, 2, 3};
    case 3:
      return big ? Advance{Advance::Load, 3, 4} : Advance{Advance::Final, 0, 0};
    case 4:
      return big ? Advance{Advance::Load, 4, 5} : Advance{};
    case 5:
      return big ? Advance{Advance::Final, 0, 0} : Advance{};
    default:
      return {};
  }
}

TournamentRules::Advance TournamentRules::AfterMatchVS(int matchJustPlayed) {
  switch (matchJustPlayed) {
    case 1:
      return {Advance::Load, 1, 2};
    case 2:
      return {Advance::Load, 2, 3};
    case 3:
      return {Advance::Final, 0, 0};
    default:
      return {};
  }
}

std::string TournamentRules::ScheduleKey(int slot) { return "Level" + std::to_string(slot) + "name"; }

// Totals {5, 3, 5, 0} have a top of 5, so seats 0 and 2 are crowned.
std::array<bool, kSeats> TournamentRules::Crowned(const std::array<int, kSeats>& totals) {
  int top = *std::max_element(totals.begin(), totals.end());
  std::array<bool, kSeats> out{};
  for (size_t i = 0; i < totals.size(); ++i) out[i] = totals[i] == top;
  return out;
}

}  // namespace pg
