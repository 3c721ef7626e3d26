#pragma once
// Win tallies that outlive the session: per game and seat the matches played and won, and per
// seat the tournaments crowned. They sit in the settings store under "Tally." keys that nothing
// else reads or clears. A stored value that cannot be right (a text, a negative count, more wins
// than matches) reads as 0, and the next write puts a sound value back.

#include "Seats.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pg::tally {

struct SeatTally {
  int played = 0, wins = 0;
};

// The game a scene belongs to: the maps of one game share it ("RaceMap3" and "RaceMap5" are "Race").
std::string GameOf(std::string_view scene);
// The game's name as players know it ("ChikkenGame" is "Chicken crossing").
std::string GameTitle(std::string_view game);

// The settings keys (for tests and the reset).
std::string PlayedKey(std::string_view game, int seat);
std::string WinsKey(std::string_view game, int seat);
std::string CrownsKey(int seat);

SeatTally Read(std::string_view game, int seat);
int Crowns(int seat);

// One finished match of `game`: every seat that took part counts a match, the winners a win.
void RecordMatch(std::string_view game, const std::array<bool, kSeats>& played, const std::array<bool, kSeats>& won);
// A finished tournament: every crowned seat counts a crown.
void RecordCrowns(const std::array<bool, kSeats>& crowned);

// Games with a tally, in the order of `scenes` (the catalogue), each once.
std::vector<std::string> Games(const std::vector<std::string>& scenes);
// Forgets every tally of the games of `scenes` and every crown.
void Reset(const std::vector<std::string>& scenes);

// "Red" in the stored display language.
std::string SeatName(int seat);
// "Red: 12 wins in Sumo" in the stored display language.
std::string WinsLine(std::string_view game, int seat);

}  // namespace pg::tally
