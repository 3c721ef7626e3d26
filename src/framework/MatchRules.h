#pragma once
// The scoring and seat rules every match controller shares, as plain functions.

#include "Seats.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

struct SeatSetup {
  std::array<bool, kSeats> active{};
  std::array<bool, kSeats> bot{};
};

// Which seats play and which of them are bots, from "PlayerNumers" and "NeedBot".
SeatSetup SeatActivation(int playerNumers, int needBot);

struct PointsWrite {
  int seat;
  int points;
  bool operator==(const PointsWrite&) const = default;
};

// Elimination points of a tournament match, in write order. `names` is the elimination list
// (first knocked out first); seats whose winner flag is set are never written.
std::vector<PointsWrite> EliminationPoints(int playerNumers, int needBot, const std::vector<std::string>& names,
                                           const std::array<bool, kSeats>& winner);

struct RankingResult {
  int top = 0;                         // the highest score
  std::array<bool, kSeats> winners{};  // seats sharing the top score (none when it is 0)
  std::vector<PointsWrite> writes;     // in write order, tournament only
  bool draw = false;                   // top score 0
};

// Score ranking of timed games: the seats with the top score win (3 points in a tournament); every
// other seat of the first `participants` seats gets the points of its place (4 seats 3/2/1/0,
// 3 seats 3/2/0, 2 seats 3/0), where seats with equal scores share a place. A top score of 0 is a
// draw: all four seats get 0.
RankingResult ScoreRanking(const std::array<int, kSeats>& scores, int participants, bool tournament);

// Points by finishing place with this many seats in play: 3/2/1/0, 3/2/0 or 3/0 (empty otherwise).
std::vector<int> PlacePoints(int seatsInPlay);

// Tournament points by finishing order (`order`: object names, winner first): 3/0 for two people
// without bots, 3/2/0 for three, 3/2/1/0 for four seats in play. Seats with their winner flag set
// and names that are no seat are skipped; positions beyond the table are not scored.
std::vector<PointsWrite> FinishingPoints(int playerNumers, int needBot, const std::vector<std::string>& order,
                                         const std::array<bool, kSeats>& winner);

// "MM:SS" of a countdown: minutes and whole seconds left (cut, never "60").
std::string FormatTimer(float seconds);

}  // namespace pg
